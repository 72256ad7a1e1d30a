# Runs in an install from the top-level build, to keep the build folder's install record, which
# the uninstall target reads: first (stage before), before any file is put in place; after each
# install rule (stage placed); and last (stage after). The record names the prefix, each folder
# the install creates, and each file it put in place with its hash, so that uninstall removes
# that and nothing else. It is written first, marked unfinished, and a file's line is added as
# soon as the file is in place, so that after a failed or interrupted install the record is
# still this install's, never an older one's. Paths are made absolute here, where a relative
# DESTDIR or prefix means what it meant for the install. The install manifest cannot serve,
# because cpack's own installs into its staging folder overwrite it.
# Set before it: drawers_install_stage by the install(CODE) of its rule; record by the caller
# (-D record=FILE), else drawers_record_default; and drawers_folders (the install's
# destinations, relative to the prefix or absolute, as a list of paths encoded by path_encode),
# by the install's settings file (install/rules.cmake).
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/paths.cmake)

# dest(PATH VAR): PATH, relative to the prefix or absolute, where this install puts it.
function(dest path var)
    if(IS_ABSOLUTE "${path}")
        set(path "$ENV{DESTDIR}${path}")
    else()
        set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${path}")
    endif()
    cmake_path(ABSOLUTE_PATH path NORMALIZE)
    string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
    set(${var} "${path}" PARENT_SCOPE)
endfunction()

if(drawers_install_stage STREQUAL "before")
    if(NOT DEFINED record)
        set(record "${drawers_record_default}")
    endif()
    set(drawers_recording OFF)
    dest("" drawers_prefix)
    if(drawers_prefix MATCHES "/_CPack_Packages/")
        return()
    endif()
    path_refuse("DESTDIR" "$ENV{DESTDIR}")
    path_refuse("the prefix" "${drawers_prefix}")
    # A folder is the install's own when it is missing now: each destination and the folders
    # above it, up to the prefix, or to an absolute destination itself.
    set(drawers_record "prefix ${drawers_prefix}\n")
    set(created)
    foreach(folder IN LISTS drawers_folders)
        path_decode(folder)
        set(top "${drawers_prefix}")
        if(IS_ABSOLUTE "${folder}")
            dest("${folder}" top)
            path_refuse("the install folder" "${top}")
            string(APPEND drawers_record "root ${top}\n")
        endif()
        dest("${folder}" folder)
        cmake_path(IS_PREFIX top "${folder}" NORMALIZE inside)
        while(inside AND NOT EXISTS "${folder}" AND NOT IS_SYMLINK "${folder}")
            path_push(created "${folder}")
            cmake_path(GET folder PARENT_PATH folder)
            cmake_path(IS_PREFIX top "${folder}" NORMALIZE inside)
        endwhile()
    endforeach()
    # A second install into the same prefix keeps what the first created: the folders are still
    # that install's to remove.
    if(EXISTS "${record}")
        file(READ "${record}" old)
        string(FIND "${old}" "\n" end)
        string(SUBSTRING "${old}" 0 ${end} old_prefix)
        path_lines(old "${old}")
        if(old_prefix STREQUAL "prefix ${drawers_prefix}")
            foreach(line IN LISTS old)
                path_decode(line)
                if(line MATCHES "^folder (.+)$")
                    if(IS_DIRECTORY "${CMAKE_MATCH_1}")
                        path_push(created "${CMAKE_MATCH_1}")
                    endif()
                endif()
            endforeach()
        endif()
    endif()
    list(REMOVE_DUPLICATES created)
    foreach(folder IN LISTS created)
        path_decode(folder)
        string(APPEND drawers_record "folder ${folder}\n")
    endforeach()
    file(WRITE "${record}" "${drawers_record}unfinished\n")
    set(drawers_recording ON)
    string(LENGTH "${CMAKE_INSTALL_MANIFEST_FILES}" drawers_manifest_length)
    return()
endif()

if(NOT drawers_recording)
    return()
endif()

if(drawers_install_stage STREQUAL "placed")
    # What the last rule added to the manifest, a list whose ';' cannot be told from one in a
    # name: each rule places one file, so it is one path, which must be there.
    string(LENGTH "${CMAKE_INSTALL_MANIFEST_FILES}" length)
    if(length EQUAL drawers_manifest_length)
        return()
    endif()
    set(start ${drawers_manifest_length})
    if(start GREATER 0)
        math(EXPR start "${start} + 1")
    endif()
    string(SUBSTRING "${CMAKE_INSTALL_MANIFEST_FILES}" ${start} -1 placed)
    set(drawers_manifest_length ${length})
    cmake_path(SET file NORMALIZE "$ENV{DESTDIR}${placed}")
    cmake_path(ABSOLUTE_PATH file NORMALIZE)
    if(IS_DIRECTORY "${file}" OR NOT EXISTS "${file}")
        message(FATAL_ERROR "install: an install rule placed more than one file, or one that is not "
            "there, so the install record cannot name it; the record is left unfinished:\n  ${placed}")
    endif()
    file(SHA256 "${file}" hash)
    string(APPEND drawers_record "${hash} ${file}\n")
    file(APPEND "${record}" "${hash} ${file}\n")
elseif(drawers_install_stage STREQUAL "after")
    file(WRITE "${record}" "${drawers_record}")
    set(drawers_recording OFF)
endif()
