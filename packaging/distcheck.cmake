# The distcheck target, in the manner of make distcheck: it makes the source tarball as dist
# does, then builds it as a user would, in a folder of its own, from a source tree whose files
# are read-only: configure, build, test, install into a folder of its own and uninstall, in the
# configuration asked for (Release unless told). It fails if the uninstall leaves anything in
# the prefix or anything was written into or added to the source tree. Its folders stay
# writable, so that an interrupted run leaves nothing its user cannot delete. It needs no root
# and no network; as root, which ignores write bits, the read-only files prove less. On success
# its folder goes; on failure it stays for a look.
# Usage: cmake -D git=GIT -D source=DIR -D name=NAME -D output_dir=DIR -D ctest=CTEST -D generator=G
#        [-D config=CONFIG] -P distcheck.cmake
include(${CMAKE_CURRENT_LIST_DIR}/dist.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/paths.cmake)
find_program(CHMOD chmod)
if(NOT CHMOD)
    message(FATAL_ERROR "distcheck: chmod is needed to make the source tree read-only, and was not found")
endif()
if(NOT config)
    set(config Release)
endif()

set(work ${output_dir}/distcheck)
set(tree ${work}/${name}-${changelog_version})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# By a relative name: in the C locale, CMake's archive reader extracts nothing, and says
# nothing, when the archive's path is not ASCII.
cmake_path(GET output FILENAME tarball)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ../${tarball} WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
if(NOT IS_DIRECTORY ${tree})
    message(FATAL_ERROR "distcheck: ${tarball} did not unpack into ${tree}")
endif()

# Every file of the tree with its hash, to hold the tree after the build to.
function(tree_state var)
    glob_pattern("${tree}" pattern)
    file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${tree} ${pattern}/*)
    set(state "")
    foreach(file IN LISTS files)
        set(hash folder)
        if(NOT IS_DIRECTORY ${tree}/${file})
            file(SHA256 ${tree}/${file} hash)
        endif()
        string(APPEND state "${hash} ${file}\n")
    endforeach()
    set(${var} "${state}" PARENT_SCOPE)
endfunction()
function(fail why)
    message(FATAL_ERROR "distcheck: ${why}; what it made is kept in ${work}")
endfunction()
function(step what)
    message(STATUS "distcheck: ${what}")
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
    if(failed)
        fail("${what} failed")
    endif()
endfunction()

tree_state(before)
glob_pattern("${tree}" pattern)
file(GLOB_RECURSE files ${pattern}/*)
execute_process(COMMAND ${CHMOD} a-w ${files} COMMAND_ERROR_IS_FATAL ANY)
# A plain build's tests, without the release tests, one of which is distcheck itself.
step("configure" ${CMAKE_COMMAND} -S ${tree} -B ${work}/build -G ${generator} -DCMAKE_BUILD_TYPE=${config}
    -DDRAWERS_RELEASE_TESTS=OFF)
step("build" ${CMAKE_COMMAND} --build ${work}/build --config ${config})
step("test" ${ctest} --test-dir ${work}/build -C ${config} -j 4 --output-on-failure --no-tests=error)
step("install" ${CMAKE_COMMAND} --install ${work}/build --config ${config} --prefix ${work}/prefix)
step("uninstall" ${CMAKE_COMMAND} --build ${work}/build --config ${config} --target uninstall)

glob_pattern("${work}/prefix" pattern)
file(GLOB_RECURSE left LIST_DIRECTORIES true ${pattern}/*)
if(left)
    list(JOIN left "\n  " left)
    fail("the uninstall left these behind:\n  ${left}\n")
endif()
tree_state(after)
if(NOT after STREQUAL before)
    fail("the build wrote into the source tree, or added to it:\nbefore:\n${before}after:\n${after}")
endif()
file(REMOVE_RECURSE ${work})
message(STATUS "distcheck: ${output} builds, tests, installs and uninstalls cleanly from a read-only tree")
