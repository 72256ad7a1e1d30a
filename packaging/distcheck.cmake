# The distcheck target, in the manner of make distcheck: it makes the source tarball as dist
# does, then builds it as a user would, in a folder of its own, from a read-only source tree:
# configure, build, test, install into a folder of its own and uninstall. It fails if the
# uninstall leaves anything in the prefix or anything was written into the source tree. It
# needs no root and no network; as root, which ignores write bits, the read-only tree proves
# less. On success its folder goes; on failure it stays, writable again, for a look.
# Usage: cmake -D git=GIT -D source=DIR -D name=NAME -D output_dir=DIR -D ctest=CTEST -D generator=G
#        -P distcheck.cmake
include(${CMAKE_CURRENT_LIST_DIR}/dist.cmake)
find_program(CHMOD chmod)
if(NOT CHMOD)
    message(FATAL_ERROR "distcheck: chmod is needed to make the source tree read-only, and was not found")
endif()

set(work ${output_dir}/distcheck)
set(tree ${work}/${name}-${changelog_version})
if(EXISTS ${work})
    execute_process(COMMAND ${CHMOD} -R u+w ${work})
    file(REMOVE_RECURSE ${work})
endif()
file(MAKE_DIRECTORY ${work})
file(ARCHIVE_EXTRACT INPUT ${output} DESTINATION ${work})

# Every file of the tree with its hash, to hold the tree after the build to.
function(tree_state var)
    file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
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
    execute_process(COMMAND ${CHMOD} -R u+w ${tree})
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
execute_process(COMMAND ${CHMOD} -R a-w ${tree} COMMAND_ERROR_IS_FATAL ANY)
step("configure" ${CMAKE_COMMAND} -S ${tree} -B ${work}/build -G ${generator})
step("build" ${CMAKE_COMMAND} --build ${work}/build)
step("test" ${ctest} --test-dir ${work}/build --output-on-failure --no-tests=error)
step("install" ${CMAKE_COMMAND} --install ${work}/build --prefix ${work}/prefix)
step("uninstall" ${CMAKE_COMMAND} --build ${work}/build --target uninstall)

file(GLOB_RECURSE left LIST_DIRECTORIES true ${work}/prefix/*)
if(left)
    list(JOIN left "\n  " left)
    fail("the uninstall left these behind:\n  ${left}\n")
endif()
tree_state(after)
if(NOT after STREQUAL before)
    fail("the build wrote into the source tree:\nbefore:\n${before}after:\n${after}")
endif()
execute_process(COMMAND ${CHMOD} -R u+w ${work})
file(REMOVE_RECURSE ${work})
message(STATUS "distcheck: ${output} builds, tests, installs and uninstalls cleanly from a read-only tree")
