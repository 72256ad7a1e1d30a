# Runs in an install from the top-level build, first (stage begin) and last (stage finish), to
# keep the build folder's install record, which the uninstall target reads.
# First, before anything is placed: a path that the record could not carry, or that the kernel
# would follow where CMake's own path handling does not, is refused by name; the folders that
# are missing are noted, as the install's own; and the record is replaced by one that says the
# install has begun, so that a failed or stopped install is never taken for one that finished.
# Last: the record, from CMake's own list of what the install placed, each file with its hash,
# the folders made below those noted, and each file and folder with where it really is when a
# link led elsewhere. Paths are taken as CMake's install used them, never normalised. CPack's
# staging installs keep no record.
# Set before it: drawers_install_stage; record by the caller (-D record=FILE), else
# drawers_record_default; drawers_folders, a line for each install folder, by the settings file.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/paths.cmake)

# write_record(TEXT): the record replaced whole, so that a stop leaves the old one or the new.
function(write_record text)
    file(WRITE "${record}.new" "${text}")
    file(RENAME "${record}.new" "${record}")
endfunction()

# installed_path(VAR): the path in VAR as CMake's install writes to it: made absolute, then with
# DESTDIR put before it, a drive letter dropped. An empty one is the root, as CMake's install
# holds a prefix of "/", without its last '/'.
function(installed_path var)
    set(path "${${var}}")
    if(path STREQUAL "" AND "$ENV{DESTDIR}" STREQUAL "")
        set(path "/")
    elseif(NOT path STREQUAL "")
        cmake_path(ABSOLUTE_PATH path)
    endif()
    if(NOT "$ENV{DESTDIR}" STREQUAL "")
        if(CMAKE_HOST_WIN32 AND path MATCHES "^[A-Za-z]:(.*)$")
            set(path "${CMAKE_MATCH_1}")
        endif()
        set(path "$ENV{DESTDIR}${path}")
        cmake_path(ABSOLUTE_PATH path)
    endif()
    set(${var} "${path}" PARENT_SCOPE)
endfunction()

if(drawers_install_stage STREQUAL "finish")
    if(NOT drawers_recording)
        return()
    endif()
    # placed(VAR LINE PATH): appends to VAR the LINE, then where PATH really is when a link led
    # elsewhere.
    function(placed var line path)
        set(text "${${var}}${line}\n")
        real_place("${path}" real)
        if(NOT real STREQUAL path)
            string(APPEND text "via ${real}\n")
        endif()
        set(${var} "${text}" PARENT_SCOPE)
    endfunction()
    # The folders noted, those that the install made, each after those inside it; `own` names
    # them, a line each.
    set(top "")
    set(folders "")
    set(own "\n")
    set(head "${drawers_record_head}")
    while(NOT head STREQUAL "")
        next_line(head line)
        if(line MATCHES "^prefix (.+)$")
            set(prefix "${CMAKE_MATCH_1}")
        endif()
        if(NOT line MATCHES "^folder (.+)$")
            string(APPEND top "${line}\n")
        elseif(IS_DIRECTORY "${CMAKE_MATCH_1}")
            placed(folders "${line}" "${CMAKE_MATCH_1}")
            string(APPEND own "${CMAKE_MATCH_1}\n")
        endif()
    endwhile()
    # CMake's list of the files it placed: no path holds a ';' (refused below), so each ';' is
    # the break between two, and as lines, never a list, '[' and ']' stay what they are. A
    # folder between a file and one that the install made is the install's too, as those that
    # an install(DIRECTORY) makes are: each such chain goes before those found already, which
    # are inside none of it.
    set(files "")
    set(below "")
    string(REPLACE ";" "\n" placed "${CMAKE_INSTALL_MANIFEST_FILES}")
    while(NOT placed STREQUAL "")
        next_line(placed file)
        if(file STREQUAL "")
            continue()
        endif()
        installed_path(file)
        file_hash("${file}" hash)
        placed(files "${hash} ${file}" "${file}")
        set(chain "")
        set(names "")
        cmake_path(GET file PARENT_PATH folder)
        string(FIND "${own}" "\n${folder}\n" at)
        while(at EQUAL -1 AND NOT folder STREQUAL prefix)
            placed(chain "folder ${folder}" "${folder}")
            string(APPEND names "${folder}\n")
            cmake_path(GET folder PARENT_PATH up)
            if(up STREQUAL folder) # the root
                break()
            endif()
            set(folder "${up}")
            string(FIND "${own}" "\n${folder}\n" at)
        endwhile()
        if(NOT at EQUAL -1)
            set(below "${chain}${below}")
            string(APPEND own "${names}")
        endif()
    endwhile()
    write_record("${top}${below}${folders}${files}")
    set(drawers_recording OFF)
    return()
endif()

set(drawers_recording OFF)
# CPack stages its packages with an install of its own, run with no build folder around it.
if(CMAKE_BINARY_DIR STREQUAL "" OR "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" MATCHES "/_CPack_Packages/")
    return()
endif()
if(NOT DEFINED record)
    set(record "${drawers_record_default}")
endif()

# refuse(WHAT PATH): stops, naming what, if PATH (absolute) holds a character that the record
# cannot carry as CMake hands it over, or a '..' after a link: the kernel climbs from where the
# link leads, CMake's file(REAL_PATH) and globs from the link itself. So too a '..' after a
# folder that is not there yet: what follows it cannot be looked at, links included.
function(refuse what path)
    set(why "")
    string(FIND "${path}" "\\" backslash)
    if(path MATCHES "\n")
        set(why "a line break, which the install record cannot hold")
    elseif(path MATCHES ";")
        set(why "a ';', which CMake's list of the files it installed cannot tell from the break between two")
    elseif(NOT CMAKE_HOST_WIN32 AND NOT backslash EQUAL -1)
        set(why "a backslash ('\\'), which CMake's install takes for a '/'")
    else()
        string(REPLACE "/" "\n" rest "${path}") # its names, a line each
        set(walked "")
        set(link "")
        set(missing "")
        while(NOT rest STREQUAL "" AND why STREQUAL "")
            next_line(rest part)
            if(part STREQUAL ".." AND NOT link STREQUAL "")
                set(why "a '..' after a link, ${link}: give the folder that the link leads to instead")
            elseif(part STREQUAL ".." AND NOT missing STREQUAL "")
                set(why "a '..' after a folder that is not there, ${missing}: give the path without it")
            endif()
            string(APPEND walked "${part}")
            if(NOT part STREQUAL "" AND link STREQUAL "" AND missing STREQUAL "")
                if(IS_SYMLINK "${walked}")
                    set(link "${walked}")
                elseif(NOT EXISTS "${walked}")
                    set(missing "${walked}")
                endif()
            endif()
            string(APPEND walked "/")
        endwhile()
    endif()
    if(NOT why STREQUAL "")
        message(FATAL_ERROR "install: ${what} has ${why}; nothing was installed. It is:\n  ${path}")
    endif()
endfunction()

set(destdir "$ENV{DESTDIR}")
if(NOT destdir STREQUAL "")
    cmake_path(ABSOLUTE_PATH destdir)
    refuse("DESTDIR" "${destdir}")
endif()
set(prefix "${CMAKE_INSTALL_PREFIX}")
installed_path(prefix)
refuse("the prefix" "${prefix}")

# The folders missing now, each destination's and those between it and the prefix (the prefix
# too); an absolute destination's own alone. Each is put before those noted earlier, so that a
# folder comes after every folder inside it.
set(head "prefix ${prefix}\n")
set(folders "")
set(rest "${drawers_folders}")
while(NOT rest STREQUAL "")
    next_line(rest destination)
    if(IS_ABSOLUTE "${destination}")
        set(folder "${destination}")
        installed_path(folder)
        refuse("the install folder" "${folder}")
        string(APPEND head "root ${folder}\n")
        set(below "")
    else()
        refuse("the install folder" "${prefix}/${destination}")
        set(folder "${prefix}")
        string(REPLACE "/" "\n" below "${destination}")
    endif()
    while(TRUE)
        string(FIND "\n${folders}" "\nfolder ${folder}\n" seen)
        if(seen EQUAL -1 AND NOT EXISTS "${folder}" AND NOT IS_SYMLINK "${folder}")
            set(folders "folder ${folder}\n${folders}")
        endif()
        if(below STREQUAL "")
            break()
        endif()
        next_line(below part)
        if(NOT folder MATCHES "/$") # a prefix of "/"
            string(APPEND folder "/")
        endif()
        string(APPEND folder "${part}")
    endwhile()
endwhile()

# An earlier install into the same prefix from this build folder, finished or not, leaves the
# folders that it made this one's to remove.
if(EXISTS "${record}")
    file(READ "${record}" old)
    next_line(old line)
    if(line STREQUAL "prefix ${prefix}")
        while(NOT old STREQUAL "")
            next_line(old line)
            if(NOT line MATCHES "^folder (.+)$")
                continue()
            endif()
            string(FIND "\n${folders}" "\n${line}\n" seen)
            if(seen EQUAL -1 AND IS_DIRECTORY "${CMAKE_MATCH_1}" AND NOT IS_SYMLINK "${CMAKE_MATCH_1}")
                string(APPEND folders "${line}\n")
            endif()
        endwhile()
    endif()
endif()

string(APPEND head "${folders}")
write_record("${head}unfinished\n")
set(drawers_record_head "${head}")
set(drawers_recording ON)
