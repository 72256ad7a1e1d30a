# Runs twice in an install from the top-level build: first, before any file is put in place,
# to note which of the install's folders do not exist yet; last, to write the build folder's
# install record, which the uninstall target reads. The record names the prefix, each file the
# install put in place with its hash, and each folder it created, so that uninstall removes
# that and nothing else. Paths are made absolute here, where a relative DESTDIR or prefix means
# what it meant for the install. The install manifest cannot serve, because cpack's own installs
# into its staging folder overwrite it.
# Set by the install(CODE) before it: stage (before or after), record, and folders (the
# install's destinations, relative to the prefix or absolute).
cmake_policy(VERSION 3.25)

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

include(${CMAKE_CURRENT_LIST_DIR}/record-lines.cmake)

dest("" prefix)
if(prefix MATCHES "/_CPack_Packages/")
    return()
endif()

if(stage STREQUAL before)
    if(prefix MATCHES "\n")
        message(FATAL_ERROR "install: the prefix has a line break in its name, which the install record "
            "cannot hold; nothing was installed. Choose another prefix than:\n  ${prefix}")
    endif()
    # A folder is the install's own when it is missing now: each destination and the folders
    # above it, up to the prefix, or to an absolute destination itself.
    set(drawers_created_folders)
    foreach(folder IN LISTS folders)
        set(top "${prefix}")
        if(IS_ABSOLUTE "${folder}")
            dest("${folder}" top)
        endif()
        dest("${folder}" folder)
        cmake_path(IS_PREFIX top "${folder}" NORMALIZE inside)
        while(inside AND NOT EXISTS "${folder}")
            push(drawers_created_folders "${folder}")
            cmake_path(GET folder PARENT_PATH folder)
            cmake_path(IS_PREFIX top "${folder}" NORMALIZE inside)
        endwhile()
    endforeach()
    return()
endif()

# The manifest is a list, so a ';' in the prefix has split its paths; they are joined again.
string(REPLACE ";" "${semicolon}" encoded "${CMAKE_INSTALL_PREFIX}")
list(JOIN CMAKE_INSTALL_MANIFEST_FILES ";" manifest)
string(REPLACE "${CMAKE_INSTALL_PREFIX}" "${encoded}" manifest "${manifest}")

set(lines "prefix ${prefix}\n")
foreach(folder IN LISTS folders)
    if(IS_ABSOLUTE "${folder}")
        dest("${folder}" root)
        string(APPEND lines "root ${root}\n")
    endif()
endforeach()
foreach(file IN LISTS manifest)
    pop(file)
    cmake_path(SET file NORMALIZE "$ENV{DESTDIR}${file}")
    cmake_path(ABSOLUTE_PATH file NORMALIZE)
    file(SHA256 "${file}" hash)
    string(APPEND lines "${hash} ${file}\n")
endforeach()

# A second install into the same prefix keeps what the first created: the folders are still
# that install's to remove.
set(created)
foreach(folder IN LISTS drawers_created_folders)
    pop(folder)
    if(IS_DIRECTORY "${folder}")
        push(created "${folder}")
    endif()
endforeach()
if(EXISTS "${record}")
    read_record("${record}" old)
    list(GET old 0 old_prefix)
    pop(old_prefix)
    if(old_prefix STREQUAL "prefix ${prefix}")
        foreach(line IN LISTS old)
            pop(line)
            if(line MATCHES "^folder (.+)$")
                set(folder "${CMAKE_MATCH_1}")
                if(IS_DIRECTORY "${folder}")
                    push(created "${folder}")
                endif()
            endif()
        endforeach()
    endif()
endif()
list(REMOVE_DUPLICATES created)
foreach(folder IN LISTS created)
    pop(folder)
    string(APPEND lines "folder ${folder}\n")
endforeach()
file(WRITE "${record}" "${lines}")
