# The cases of the table in ./table, each a test of its own. Each runs in a folder of its own
# in the build tree, which its driver empties first, so that no two runs share a file and a
# killed run leaves nothing that matters. A case that cannot work for this build is left out,
# and configure says which and why; one whose tool is missing when it runs is skipped.

# add_case(TEST CASE PROGRAM [WRAPPER...]): TEST runs CASE of the table against PROGRAM, with
# its driver (the bash driver where TEST is driver-bash-* or driver-session-*), through WRAPPER
# where given. The tools the case needs are its labels, so that CTest lists what a missing tool
# skips (ctest -N -L strace).
set(cases_folder ${CMAKE_CURRENT_LIST_DIR})
# Not cross-built: the cmake driver is told of no emulator.
set(case_emulator "")
if(DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    set(case_emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
endif()
function(add_case test case program)
    if(case_${case}_driver STREQUAL cmake AND NOT test MATCHES "^driver-(bash|session)-")
        add_test(NAME ${test}
            COMMAND ${ARGN} ${CMAKE_COMMAND} -D case=${case} -D program=${program}
                    "-Demulator=${case_emulator}" -P ${cases_folder}/cmake-driver.cmake
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${test})
        set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
    else()
        set(target)
        if(CMAKE_CROSSCOMPILING)
            set(target ${CMAKE_SYSTEM_NAME})
        endif()
        add_test(NAME ${test} COMMAND ${ARGN} ${BASH} ${cases_folder}/bash-driver ${case} ${program} ${target}
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${test})
        set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION "CMAKE=set:${CMAKE_COMMAND}")
        if(NOT case_${case}_needs STREQUAL "-")
            string(REPLACE " " ";" needs "${case_${case}_needs}")
            set_property(TEST ${test} APPEND PROPERTY LABELS ${needs})
        endif()
    endif()
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${test})
    # The drivers bound each case well within this; the harness's own limit is the last resort.
    set_tests_properties(${test} PROPERTIES TIMEOUT 60)
endfunction()

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(STATUS "Tests: no cases, since the program is cross-built and CMAKE_CROSSCOMPILING_EMULATOR names nothing to run it")
    return()
endif()

# In a cross build, the bash driver runs the program through a wrapper of its emulator, whose
# words are quoted here and whose program is found beside the wrapper, whatever the path holds.
set(program $<TARGET_FILE:drawers>)
if(CMAKE_CROSSCOMPILING AND BASH)
    set(words "")
    foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
        string(REPLACE "'" "'\\''" word "${word}")
        string(APPEND words "'${word}' ")
    endforeach()
    file(RELATIVE_PATH folder ${CMAKE_CURRENT_BINARY_DIR} ${PROJECT_BINARY_DIR})
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(multi_config)
        string(APPEND folder "/$<CONFIG>")
    endif()
    set(program ${CMAKE_CURRENT_BINARY_DIR}/emulated-drawers)
    file(GENERATE OUTPUT ${program}
        CONTENT "#!/bin/sh\n# The program under its emulator.\nexec ${words}\"\${0%/*}/${folder}/$<TARGET_FILE_NAME:drawers>\" \"$@\"\n"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE) # after CONTENT, or CMake 3.25 aborts
endif()

set(left_out_native)
set(left_out_posix)
set(left_out_bash)
set(left_out_static)
set(left_out_sanitized)
set(tools)
foreach(case IN LISTS cases)
    if(CMAKE_CROSSCOMPILING AND case_${case}_targets STREQUAL native)
        list(APPEND left_out_native ${case})
    elseif(CMAKE_SYSTEM_NAME STREQUAL Windows AND case_${case}_targets STREQUAL posix)
        list(APPEND left_out_posix ${case})
    elseif(case_${case}_driver STREQUAL bash AND NOT BASH)
        list(APPEND left_out_bash ${case})
    elseif(case_${case}_needs MATCHES valgrind AND static)
        list(APPEND left_out_static ${case})
    elseif(case_${case}_needs MATCHES "valgrind|strace" AND sanitized)
        list(APPEND left_out_sanitized ${case})
    elseif(case_${case}_driver STREQUAL cmake)
        add_case(${case} ${case} $<TARGET_FILE:drawers>)
    else()
        add_case(${case} ${case} ${program})
        string(REPLACE " " ";" needs "${case_${case}_needs}")
        foreach(tool IN LISTS needs)
            list(APPEND tools ${tool})
            list(APPEND ${tool}_cases ${case})
        endforeach()
    endif()
endforeach()
set(why_native "they run only where the program is the host's own")
set(why_posix "Windows has no SIGPIPE")
set(why_bash "they need a Linux host, and bash")
set(why_static "valgrind cannot follow a static program's start-up")
set(why_sanitized "valgrind cannot run a sanitized program, and LeakSanitizer refuses to run under strace")
foreach(kind IN ITEMS native posix bash static sanitized)
    if(left_out_${kind})
        list(JOIN left_out_${kind} " " names)
        message(STATUS "Tests: left out ${names}: ${why_${kind}}")
    endif()
endforeach()
list(REMOVE_ITEM tools -)
list(REMOVE_DUPLICATES tools)
foreach(tool IN LISTS tools)
    find_program(tool_path ${tool} NO_CACHE NO_DEFAULT_PATH PATHS ENV PATH)
    if(NOT tool_path)
        list(JOIN ${tool}_cases " " names)
        message(STATUS "Tests: ${tool} was not found, so ${names} will be skipped unless it is installed")
    endif()
    unset(tool_path)
endforeach()

# The benchmark's C baseline must make the same output in the same writes, or its figure
# compares with something else: built as C++, so that no C compiler is needed, and without the
# analysers, which are for the program.
if(DRAWERS_DEVELOPER_MODE AND NOT CMAKE_CROSSCOMPILING)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/bench/baseline.c PROPERTIES LANGUAGE CXX)
    add_executable(bench-baseline ${PROJECT_SOURCE_DIR}/bench/baseline.c)
    set_target_properties(bench-baseline PROPERTIES CXX_CLANG_TIDY "" CXX_CPPCHECK "")
    add_case(bench-baseline-output plain $<TARGET_FILE:bench-baseline>)
    if(BASH AND NOT sanitized)
        add_case(bench-baseline-writes writes $<TARGET_FILE:bench-baseline>)
    endif()
endif()
