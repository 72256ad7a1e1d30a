# The cases of ./table, each a CTest test of its own, in a folder of its own: a cmake row runs
# through ./run.cmake, a shell row through ./run. A case that cannot work for this build is left
# out, and configure says which and why; one whose tool is missing when it runs is skipped.
include(${CMAKE_CURRENT_LIST_DIR}/table.cmake)
read_cases(${CMAKE_CURRENT_LIST_DIR}/table)
set(cases_folder ${CMAKE_CURRENT_LIST_DIR})

set(emulator "")
if(DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
endif()
set(windows OFF)
if(CMAKE_SYSTEM_NAME STREQUAL Windows)
    set(windows ON)
endif()
# A shell row runs the program as "$drawers", which in a cross build is a wrapper of its
# emulator, whose words are quoted here and whose program is found beside the wrapper, whatever
# the path holds.
set(sh_program $<TARGET_FILE:drawers>)
if(CMAKE_CROSSCOMPILING AND emulator)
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
    set(sh_program ${CMAKE_CURRENT_BINARY_DIR}/emulated-drawers)
    file(GENERATE OUTPUT ${sh_program}
        CONTENT "#!/bin/sh\n# The program under its emulator.\nexec ${words}\"\${0%/*}/${folder}/$<TARGET_FILE_NAME:drawers>\" \"$@\"\n"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE) # after CONTENT, or CMake 3.25 aborts
endif()

# add_case(TEST CASE PROGRAM [SECONDS S] [WRAPPER WORD...]): TEST runs the row CASE against
# PROGRAM (a shell row's through the emulator's wrapper, where there is one), with the row's
# tools as its labels, so that CTest lists what a missing tool skips (ctest -N -L strace); S is
# its time limit, where not the runner's own; WRAPPER runs the runner.
function(add_case test case program)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" SECONDS WRAPPER)
    set(options)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${test})
    file(MAKE_DIRECTORY ${folder})
    set(reason "${case_${case}_reason}")
    if(reason MATCHES "^(.+), Windows: (.+)$")
        set(reason "${CMAKE_MATCH_1}")
        if(windows)
            set(reason "${CMAKE_MATCH_2}")
        endif()
    endif()
    if(case_${case}_driver STREQUAL cmake)
        cmake_words("${case_${case}_command}" words)
        if(NOT case_input STREQUAL "")
            list(APPEND options "-Dinput=${case_input}")
        endif()
        file(WRITE ${folder}/command.cmake "# The row ${case} of ${cases_folder}/table, which run.cmake runs.\n"
            "execute_process(COMMAND \${launcher} \${emulator} \"\${drawers}\"${words} \${outputs})\n")
        if(arg_SECONDS)
            list(APPEND options -Dseconds=${arg_SECONDS})
        endif()
        add_test(NAME ${test}
            COMMAND ${arg_WRAPPER} ${CMAKE_COMMAND} -Ddrawers=${program} -Dcommand=${folder}/command.cmake
                    -Dstatus=${case_${case}_status} "-Dreason=${reason}"
                    "-Demulator=${emulator}" -Dwindows=${windows} ${options}
                    -P ${cases_folder}/run.cmake
            WORKING_DIRECTORY ${folder})
        set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION "(^|\n)skipped: ")
    else()
        if(program STREQUAL "$<TARGET_FILE:drawers>")
            set(program ${sh_program})
        endif()
        if(windows)
            list(APPEND options -w)
        endif()
        if(arg_SECONDS)
            list(APPEND options -t ${arg_SECONDS})
        endif()
        # As written: a $< of the command's is not add_test's generator expression.
        string(REPLACE "$<" "$<1:$><" command "${case_${case}_command}")
        add_test(NAME ${test}
            COMMAND ${arg_WRAPPER} sh ${cases_folder}/run ${options} ${program} ${case_${case}_stdout} ${case_${case}_status}
                    "${reason}" "${case_${case}_needs}" "${command}"
            WORKING_DIRECTORY ${folder})
        set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77)
        if(NOT case_${case}_needs STREQUAL "-")
            string(REPLACE " " ";" needs "${case_${case}_needs}")
            set_tests_properties(${test} PROPERTIES LABELS "${needs}")
        endif()
    endif()
    # Each runner ends a case well within this; CTest's own limit is the last resort. Nothing of
    # the caller's that changes how a shell behaves reaches the runner.
    set_tests_properties(${test} PROPERTIES TIMEOUT 60)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
        BASH_ENV=unset: ENV=unset: CDPATH=unset: SHELLOPTS=unset: BASHOPTS=unset:)
endfunction()

# A cross build whose emulator is missing still lists its cases, each skipped naming it.
if(CMAKE_CROSSCOMPILING AND NOT emulator)
    set(why "nothing here runs a program built for ${CMAKE_SYSTEM_NAME} on ${CMAKE_SYSTEM_PROCESSOR}")
    if(DEFINED drawers_emulator_missing)
        set(why "${drawers_emulator_missing}")
    endif()
    message(STATUS "Tests: the cases will be skipped: ${why}")
endif()

set(left_out_native)
set(left_out_posix)
set(left_out_sh)
set(left_out_static)
set(left_out_sanitized)
set(tools)
foreach(case IN LISTS cases)
    if(CMAKE_CROSSCOMPILING AND case_${case}_targets STREQUAL native)
        list(APPEND left_out_native ${case})
    elseif(windows AND case_${case}_targets STREQUAL posix)
        list(APPEND left_out_posix ${case})
    elseif(case_${case}_driver STREQUAL sh AND NOT CMAKE_HOST_SYSTEM_NAME STREQUAL Linux)
        list(APPEND left_out_sh ${case})
    elseif(case_${case}_needs MATCHES valgrind AND static)
        list(APPEND left_out_static ${case})
    elseif(case_${case}_needs MATCHES "valgrind|strace" AND sanitized)
        list(APPEND left_out_sanitized ${case})
    elseif(CMAKE_CROSSCOMPILING AND NOT emulator)
        add_test(NAME ${case} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${why}")
        set_tests_properties(${case} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
    else()
        add_case(${case} ${case} $<TARGET_FILE:drawers>)
        string(REPLACE " " ";" needs "${case_${case}_needs}")
        foreach(tool IN LISTS needs)
            list(APPEND tools ${tool})
            list(APPEND ${tool}_cases ${case})
        endforeach()
    endif()
endforeach()
set(why_native "they run only where the program is the host's own")
set(why_posix "Windows has no SIGPIPE")
set(why_sh "they need a Linux host")
set(why_static "valgrind cannot follow a static program's start-up")
set(why_sanitized "valgrind cannot run a sanitized program, and LeakSanitizer refuses to run under strace")
foreach(kind IN ITEMS native posix sh static sanitized)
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

# The runners themselves, where a fault of theirs would hide one of the program's: each must
# fail (or skip) a stand-in that misbehaves in one way, and say why. Natively, on Linux.
if(CMAKE_HOST_SYSTEM_NAME STREQUAL Linux AND NOT CMAKE_CROSSCOMPILING)
    configure_file(${cases_folder}/expected.txt expected.txt COPYONLY)
    configure_file(${cases_folder}/misbehaves misbehaves COPYONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    # how it misbehaves|the runners it goes through|what they must say, then their exit status
    set(misbehaviours
        "wrong-bytes|cmake sh| Drawer #1 has gold = 10 and silver = 13\n-Drawer #2 has gold = 0 and silver = 0\n[+]Drawer #2 has gold = 0 and silver = 0 [(]changed[)]\n Drawer #3 |1"
        "wrong-status|cmake sh|exit status: expected 0, got 3\n|1"
        "error-line|cmake sh|stderr differs.*\n[+]drawers: write error: Success\n|1"
        "hangs|cmake sh|timed out: still running after 1 s\n|1"
        "writes-for-ever|cmake sh|runaway output: stdout reached the 1024 KiB limit\n|1"
        "writes-for-ever-to-stderr|cmake sh|runaway output: stderr reached the 1024 KiB limit\n|1"
        "needs-a-tool|sh|skipped: no-such-tool is not installed\n|77")
    # Its output and status in one stream, in order; in words without a ';', which a list would
    # split at.
    set(wrapper sh -c [["$@" 2>&1
        echo "exit status $?"]] sh)
    foreach(row IN LISTS misbehaviours)
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 how)
        list(GET row 1 drivers)
        list(GET row 2 verdict)
        list(GET row 3 exit)
        string(REPLACE " " ";" drivers "${drivers}")
        foreach(driver IN LISTS drivers)
            set(test runner-${driver}-${how})
            set(case_${test}_driver ${driver})
            set(case_${test}_needs -)
            if(how STREQUAL needs-a-tool)
                set(case_${test}_needs no-such-tool)
            endif()
            set(case_${test}_stdout file)
            set(case_${test}_status 0)
            set(case_${test}_reason -)
            set(case_${test}_command "\"$drawers\" ${how}")
            add_case(${test} ${test} ${CMAKE_CURRENT_BINARY_DIR}/misbehaves SECONDS 1 WRAPPER ${wrapper})
            set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "${verdict}(.*\n)?exit status ${exit}\n$")
        endforeach()
    endforeach()
endif()

# The benchmark's C baseline must make the same output in the same writes, or its figure
# compares with something else: built as C++, so that no C compiler is needed, and without the
# analysers, which are for the program.
if(DRAWERS_DEVELOPER_MODE AND NOT CMAKE_CROSSCOMPILING)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/bench/baseline.c PROPERTIES LANGUAGE CXX)
    add_executable(bench-baseline ${PROJECT_SOURCE_DIR}/bench/baseline.c)
    set_target_properties(bench-baseline PROPERTIES CXX_CLANG_TIDY "" CXX_CPPCHECK "")
    add_case(bench-baseline-output plain $<TARGET_FILE:bench-baseline>)
    if(CMAKE_HOST_SYSTEM_NAME STREQUAL Linux AND NOT sanitized)
        add_case(bench-baseline-writes writes $<TARGET_FILE:bench-baseline>)
    endif()
endif()
