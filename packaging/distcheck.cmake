# The distcheck target, in the manner of make distcheck: it makes the source tarball as dist
# does, then builds it as a user would, in a folder of its own, from a source tree whose files
# are read-only: configure, build, test, install into a folder of its own and uninstall, in the
# configuration asked for (Release unless told). It fails if the uninstall leaves a file in the
# prefix (its folders may stay) or anything was written into or added to the source tree. Its
# folders stay writable, so that an interrupted run leaves nothing its user cannot delete. It
# needs no root and no network; as root, which ignores write bits, the read-only files prove
# less. On success its folder goes; on failure it stays for a look.
# Usage: cmake -D git=GIT -D source=DIR -D name=NAME -D output_dir=DIR -D ctest=CTEST -D generator=G
#        [-D config=CONFIG] -P distcheck.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/dist.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/script-helpers.cmake)
find_program(CHMOD chmod)
if(NOT CHMOD)
    message(FATAL_ERROR "distcheck: chmod is needed to make the source tree read-only, and was not found")
endif()
if("${config}" STREQUAL "")
    set(config Release)
endif()

set(work "${output_dir}/distcheck")
set(tree_name ${name}-${changelog_version})
set(tree "${work}/${tree_name}")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
# By a relative name: in the C locale, CMake's archive reader extracts nothing, and says
# nothing, when the archive's path is not ASCII; and with UTF-8 characters, for it cannot
# name an entry, or what a link leads to, that is not.
cmake_path(GET output FILENAME tarball)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL LC_CTYPE=C.UTF-8 ${CMAKE_COMMAND} -E tar xf ../${tarball}
    WORKING_DIRECTORY "${work}" COMMAND_ERROR_IS_FATAL ANY)
if(NOT IS_DIRECTORY "${tree}")
    message(FATAL_ERROR "distcheck: ${tarball} did not unpack into ${tree}")
endif()

set(failing distcheck)
set(fail_after "; what it made is kept in ${work}")
# Each entry of the tree with its kind and its hash or target, to hold the tree after the
# build to. A link is read as a link, never followed.
function(tree_state var)
    tree_entries("${tree}" entry)
    set(state "")
    set(index 0)
    while(index LESS entry_count)
        math(EXPR index "${index} + 1")
        set(path "${tree}/${entry_${index}}")
        if(IS_SYMLINK "${path}")
            file(READ_SYMLINK "${path}" target)
            set(what "link to ${target}")
        elseif(IS_DIRECTORY "${path}")
            set(what folder)
        else()
            file(SHA256 "${path}" what)
        endif()
        string(APPEND state "${what} ${entry_${index}}\n")
    endwhile()
    set(${var} "${state}" PARENT_SCOPE)
endfunction()
# Steps run in the work folder, with paths relative to it, so that no path of the output
# folder passes through a CMake list.
function(step what)
    message(STATUS "distcheck: ${what}")
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${work}" RESULT_VARIABLE failed)
    if(NOT failed EQUAL 0)
        fail("${what} failed")
    endif()
endfunction()

# A link that leads out of the tree is refused: the build would read, and could write, whatever
# the builder's machine has there, and a release must build from its own files alone.
tree_entries("${tree}" entry)
file(REAL_PATH "${tree}" real_tree)
set(outside "")
set(index 0)
while(index LESS entry_count)
    math(EXPR index "${index} + 1")
    set(path "${tree}/${entry_${index}}")
    if(NOT IS_SYMLINK "${path}")
        continue()
    endif()
    file(READ_SYMLINK "${path}" target)
    if(EXISTS "${path}")
        file(REAL_PATH "${path}" leads_to)
        set(within "${real_tree}")
    else() # leading nowhere: where its words lead
        cmake_path(GET path PARENT_PATH folder)
        cmake_path(ABSOLUTE_PATH target BASE_DIRECTORY "${folder}" NORMALIZE OUTPUT_VARIABLE leads_to)
        set(within "${tree}")
    endif()
    cmake_path(IS_PREFIX within "${leads_to}" NORMALIZE inside)
    if(NOT inside)
        string(APPEND outside "\n  ${entry_${index}} -> ${target}")
    endif()
endwhile()
if(NOT outside STREQUAL "")
    fail("these links lead out of the source tree, which a release must not hold:${outside}\n")
endif()

tree_state(before)
# Files only: a link is left as it is, and so is what it leads to.
set(index 0)
while(index LESS entry_count)
    math(EXPR index "${index} + 1")
    set(path "${tree}/${entry_${index}}")
    if(NOT IS_SYMLINK "${path}" AND NOT IS_DIRECTORY "${path}")
        execute_process(COMMAND ${CHMOD} a-w "${path}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
endwhile()
# A plain build's tests, without the release tests, one of which is distcheck itself.
step("configure" ${CMAKE_COMMAND} -S ${tree_name} -B build -G ${generator} -DCMAKE_BUILD_TYPE=${config}
    -DDRAWERS_RELEASE_TESTS=OFF)
step("build" ${CMAKE_COMMAND} --build build --config ${config})
step("test" ${ctest} --test-dir build -C ${config} -j 4 --output-on-failure --no-tests=error)
step("install" ${CMAKE_COMMAND} --install build --config ${config} --prefix prefix)
step("uninstall" ${CMAKE_COMMAND} --build build --config ${config} --target uninstall)

tree_entries("${work}/prefix" left)
set(names "")
set(index 0)
while(index LESS left_count)
    math(EXPR index "${index} + 1")
    set(path "${work}/prefix/${left_${index}}")
    if(IS_SYMLINK "${path}" OR NOT IS_DIRECTORY "${path}")
        string(APPEND names "\n  ${path}")
    endif()
endwhile()
if(NOT names STREQUAL "")
    fail("the uninstall left these files behind:${names}\n")
endif()
tree_state(after)
if(NOT after STREQUAL before)
    fail("the build wrote into the source tree, or added to it:\nbefore:\n${before}after:\n${after}")
endif()
file(REMOVE_RECURSE "${work}")
message(STATUS "distcheck: ${output} builds, tests, installs and uninstalls cleanly from a read-only tree")
