# The drivers themselves, in a native build where a POSIX shell runs the fixtures, each a
# program that misbehaves in one way; each row: fixture | its commands | what the driver must
# say (a child left may be named before its exec, as a copy of the fixture's shell; @or@ is a
# regular expression's |) | what it must not | what it needs (namespace: a PID namespace of the
# case's own; where a case has a session alone, such a test is left out, or skipped when the
# session is asked for at run time) | the case it runs, where not the driver's plain one.
# reads-its-input shows the first bytes of its standard input, /dev/zero's, which the case
# must get as the driver gave it. leaves-a-thread is a program of its own (leaves-a-thread.cpp);
# leaves-a-backslash leaves a shell whose command line has one, which must be named as it is
# (so it ends once that shell has started, never before).
# Both drivers must give their own verdict, quickly, and leave nothing running: on Linux, the
# last test looks for any process still working in a test's folder.
math(EXPR output_bytes "${case_output_kib} * 1024")
# says-otherwise gets the sixth line of the output wrong; the driver must show that line as
# changed, and neither line beside it.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../cases/expected.txt output_lines)
foreach(index IN ITEMS 4 5 6)
    list(GET output_lines ${index} line)
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" line_${index} "${line}")
endforeach()
set(expected "cat \"\${0%/*}/expected.txt\"")
set(driver_fixtures
    "writes-forever|exec yes|runaway output: stdout went past ${case_output_kib} KiB and was cut off|"
    "writes-the-limit|head -c ${output_bytes} /dev/zero|stdout differs|runaway"
    "waits|exec sleep 6001|timed out: still running after 1 s|"
    "ignores-term|trap '' TERM\nsleep 6002|timed out: still running after 1 s|"
    "leaves-a-child|${expected}\ntrap '' HUP TERM\nsleep 6003 &|left a process running: [0-9]+ [(](sleep 6003@or@/bin/sh )|"
    "writes-after-it-ends|${expected}\n(sleep 30 && echo late) &|left a process running|"
    "signals-its-group|${expected}\nkill -TERM 0|exit status: expected 0, got 143 [(]as when killed by SIGTERM[)]|"
    "kills-itself|kill -KILL $$|exit status: expected 0, got 137 [(]as when killed by SIGKILL[)]|timed out"
    "says-otherwise|exec sed '6s/$/ (changed)/' \"\${0%/*}/expected.txt\"|\n-${line_5}\n[+]${line_5} [(]changed[)]\n|"
    "stops-its-parent|${expected}\nkill -STOP $PPID\nexit 3|exit status: expected 0, got 3\n|timed out|namespace"
    "calls-setsid|${expected}\nsetsid sleep 6004 &|left a process running: [0-9]+ [(]((setsid )?sleep 6004@or@/bin/sh )|uncontained|namespace"
    "starts-a-chain|if [ \"\${1-}\" != hop ]\nthen ${expected}\nfi\n\"$0\" hop &|left a process running|uncontained|namespace"
    "signals-its-parents-group|${expected}\nkill -TERM -$(cut -d ' ' -f 5 /proc/$PPID/stat)\nexit 3|exit status: expected 0, got (14)?3[ \n]|timed out"
    "prints-its-arguments|for word in \"$@\"\ndo printf '<%s>\\n' \"$word\" >&2\ndone\n${expected}|<two words>\n[+]?<a.b>\n[+]?<.x>\n[+]?<y>\n[+]?<z>\n||-|arguments"
    "killed-from-outside|${expected}\n[ -e started ] && exit\nsleep 6005 &\n: >started\nexec sleep 6006|nothing was left running|still running|namespace|killed"
    "leaves-a-thread||left a process running: [0-9]+ |"
    "kills-its-parent|${expected}\nkill -KILL $PPID\nexec sleep 6008|(timed out: still running after 1 s@or@left a process running: [0-9]+ [(]sleep 6008)|"
    "stops-its-group|${expected}\nkill -STOP 0|timed out: still running after 1 s|"
    "leaves-another-group|${expected}\nbash -c 'set -m\nsleep 6009 &'\ntrap '' TERM\nexec sleep 6010|timed out: still running after 1 s|"
    "writes-carriage-returns|exec sed 's/$/\\r/' \"\${0%/*}/expected.txt\"|carriage returns|"
    "reads-its-input|od -An -tx1 -N3 >&2\n${expected}|[+] 00 00 00\n||-|stdin-endless"
    "leaves-a-backslash|${expected}\nsh -c 'sleep 6007 && :' 'a\\cb' &\nuntil grep -qF 'a\\cb' /proc/$!/cmdline\ndo sleep 0.01\ndone|left a process running: .*a\\\\cb[)]|")
set(drivers)
# Where contain runs the cases (Linux), and the fixtures are the host's, not the target's.
if(CMAKE_HOST_SYSTEM_NAME STREQUAL Linux AND NOT CMAKE_CROSSCOMPILING)
    list(APPEND drivers cmake)
    if(BASH)
        list(APPEND drivers bash)
    endif()
endif()
if(drivers)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/../cases/expected.txt expected.txt COPYONLY)
    foreach(row IN LISTS driver_fixtures)
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 name)
        list(GET row 1 commands)
        if(NOT commands STREQUAL "")
            file(CONFIGURE OUTPUT ${name} CONTENT "#!/bin/sh\n${commands}\n" @ONLY)
            file(CHMOD ${CMAKE_CURRENT_BINARY_DIR}/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
        endif()
    endforeach()
    find_package(Threads REQUIRED)
    add_executable(leaves-a-thread ${CMAKE_CURRENT_LIST_DIR}/leaves-a-thread.cpp)
    target_link_libraries(leaves-a-thread PRIVATE Threads::Threads)
    set_target_properties(leaves-a-thread PROPERTIES CXX_CLANG_TIDY "" CXX_CPPCHECK ""
        RUNTIME_OUTPUT_DIRECTORY $<1:${CMAKE_CURRENT_BINARY_DIR}>) # no folder a configuration
endif()
# killed-from-outside: a driver run, killed from outside once its case has started and left a
# child, and then the folder watched for what still works in it: nothing, within a few seconds.
# A case of each driver's, run against each fixture.
set(driver_tests)
set(left_out_fixtures)
# What needs a namespace is not run where the case would have a session alone, as
# CONTAIN_SESSION_ONLY may ask at run time: only the note is shown, and the test is skipped.
set(namespaced sh -c [[said=$(sh "$0" --probe)
    case $said in "a session"*) echo "uncontained: $said" && exit 0
    esac
    exec "$@"]] ${cases_folder}/contain) # in words without a ';', which a list would split at
foreach(driver IN ITEMS ${drivers})
    set(plain plain)
    if(NOT driver STREQUAL cmake)
        set(plain stdin-closed)
    endif()
    foreach(row IN LISTS driver_fixtures)
        string(REPLACE "|" ";" row "${row}")
        list(APPEND row "" "")
        list(GET row 0 name)
        list(GET row 2 verdict)
        string(REPLACE "@or@" "|" verdict "${verdict}") # a | of its own would end the column
        list(GET row 3 not)
        list(GET row 4 needs)
        list(GET row 5 case)
        if(needs STREQUAL namespace AND NOT containment MATCHES "^a PID namespace")
            list(APPEND left_out_fixtures driver-${driver}-${name})
            continue()
        endif()
        set(wrapper)
        if(needs STREQUAL namespace)
            set(wrapper ${namespaced})
        endif()
        if(case STREQUAL killed)
            list(APPEND wrapper sh ${CMAKE_CURRENT_LIST_DIR}/kill-driver)
        endif()
        if(case STREQUAL "" OR case STREQUAL killed)
            set(case ${plain})
        endif()
        set(test driver-${driver}-${name})
        add_case(${test} ${case} ${CMAKE_CURRENT_BINARY_DIR}/${name} ${wrapper})
        if(needs STREQUAL namespace)
            set_property(TEST ${test} APPEND PROPERTY SKIP_REGULAR_EXPRESSION "(^|\n)uncontained: ")
        endif()
        set_tests_properties(${test} PROPERTIES PASS_REGULAR_EXPRESSION "${verdict}")
        if(verdict MATCHES "timed out")
            set_tests_properties(${test} PROPERTIES ENVIRONMENT RUN_CASE_SECONDS=1)
        endif()
        if(NOT not STREQUAL "")
            set_tests_properties(${test} PROPERTIES FAIL_REGULAR_EXPRESSION "${not}")
        endif()
        list(APPEND driver_tests ${test})
    endforeach()
    set_tests_properties(driver-${driver}-says-otherwise PROPERTIES
        FAIL_REGULAR_EXPRESSION "\n[-+]${line_4}\n;\n[-+]${line_6}\n")
    # A limit that is not a whole number of seconds from 1 to a day is refused as such, however
    # large.
    foreach(seconds IN ITEMS 0 1.5 ten 86401 1000000000000000000 99999999999999999999)
        set(test driver-${driver}-refuses-${seconds}-seconds)
        add_case(${test} ${plain} $<TARGET_FILE:drawers>)
        set_tests_properties(${test} PROPERTIES ENVIRONMENT RUN_CASE_SECONDS=${seconds}
            PASS_REGULAR_EXPRESSION "RUN_CASE_SECONDS is a whole number of seconds from 1 to ${case_most_seconds}, not '${seconds}'"
            FAIL_REGULAR_EXPRESSION "Syntax error|arithmetic|math cannot|timed out")
        list(APPEND driver_tests ${test})
    endforeach()
endforeach()
if(bash IN_LIST drivers)
    # The terminal, where script gives the program a session of its own, is contained too, in
    # a namespace.
    if(containment MATCHES "^a PID namespace")
        add_case(driver-bash-terminal-leaves-a-child terminal ${CMAKE_CURRENT_BINARY_DIR}/leaves-a-child ${namespaced})
        set_tests_properties(driver-bash-terminal-leaves-a-child PROPERTIES
            PASS_REGULAR_EXPRESSION "left a process running: [0-9]+ [(](sleep 6003|/bin/sh )" SKIP_REGULAR_EXPRESSION "(^|\n)uncontained: ")
        list(APPEND driver_tests driver-bash-terminal-leaves-a-child)
    else()
        list(APPEND left_out_fixtures driver-bash-terminal-leaves-a-child)
    endif()
    # On a terminal, which puts a carriage return before each line feed, one of the program's
    # own is still seen.
    add_case(driver-bash-terminal-writes-carriage-returns terminal ${CMAKE_CURRENT_BINARY_DIR}/writes-carriage-returns)
    set_tests_properties(driver-bash-terminal-writes-carriage-returns PROPERTIES
        PASS_REGULAR_EXPRESSION "terminal output differs")
    list(APPEND driver_tests driver-bash-terminal-writes-carriage-returns)
    # In a session alone, as where no namespace can be had: a child left is ended and named, so
    # too one left by a case that killed its parent, the first process, or one in a process
    # group of its own when the time is up.
    foreach(row IN ITEMS "leaves-a-child|[0-9]+ [(](sleep 6003@or@/bin/sh )" "kills-its-parent|[0-9]+ [(]sleep 6008"
            "leaves-another-group|.*sleep 6009")
        string(REPLACE "|" ";" row "${row}")
        list(GET row 0 name)
        list(GET row 1 left)
        string(REPLACE "@or@" "|" left "${left}")
        add_case(driver-session-${name} stdin-closed ${CMAKE_CURRENT_BINARY_DIR}/${name})
        set_tests_properties(driver-session-${name} PROPERTIES
            PASS_REGULAR_EXPRESSION "uncontained: as where none can be had.*left a process running: ${left}"
            ENVIRONMENT "CONTAIN_SESSION_ONLY=as where none can be had;RUN_CASE_SECONDS=1")
        list(APPEND driver_tests driver-session-${name})
    endforeach()

    add_test(NAME driver-usage COMMAND ${BASH} -c [["$0"; echo "exit status $?"]] ${cases_folder}/bash-driver)
    add_test(NAME driver-no-program
        COMMAND ${BASH} -c [["$0" stdin-closed "$1"; echo "exit status $?"]] ${cases_folder}/bash-driver
                ${CMAKE_CURRENT_BINARY_DIR}/none)
    set_tests_properties(driver-usage PROPERTIES PASS_REGULAR_EXPRESSION "^usage: bash-driver .*\nexit status 2\n$")
    set_tests_properties(driver-no-program PROPERTIES
        PASS_REGULAR_EXPRESSION "^no such program, or not executable: .*/none\nexit status 2\n$")
endif()
if(left_out_fixtures)
    list(JOIN left_out_fixtures " " names)
    message(STATUS "Tests: left out ${names}: they need a PID namespace of the case's own")
endif()
if(drivers)
    # In a session alone, a case that signals its parent's process group reaches neither its
    # driver's nor CTest's: a CTest of its own runs it through each driver, and must get to its
    # summary.
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/driver-session-signals-its-parents-group)
    set(fixture ${CMAKE_CURRENT_BINARY_DIR}/signals-its-parents-group)
    cmake_bracket(environment "CONTAIN_SESSION_ONLY=as where none can be had;CMAKE=${CMAKE_COMMAND};LC_ALL=C")
    cmake_bracket(verdict "exit status: expected 0, got (14)?3[ \n]")
    set(inner "")
    foreach(driver IN LISTS drivers)
        set(run ${CMAKE_COMMAND} -D case=plain -D program=${fixture} -P ${cases_folder}/cmake-driver.cmake)
        if(driver STREQUAL bash)
            set(run ${BASH} ${cases_folder}/bash-driver stdin-closed ${fixture})
        endif()
        set(words "")
        foreach(word IN LISTS run)
            cmake_bracket(word "${word}")
            string(APPEND words " ${word}")
        endforeach()
        cmake_bracket(where "${folder}/${driver}")
        string(APPEND inner "add_test(${driver}${words})\nset_tests_properties(${driver} PROPERTIES WORKING_DIRECTORY "
            "${where} TIMEOUT 60 ENVIRONMENT ${environment} PASS_REGULAR_EXPRESSION ${verdict} FAIL_REGULAR_EXPRESSION \"timed out\")\n")
        file(MAKE_DIRECTORY ${folder}/${driver})
    endforeach()
    file(WRITE ${folder}/CTestTestfile.cmake "${inner}")
    add_test(NAME driver-session-signals-its-parents-group
        COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${folder} --output-on-failure WORKING_DIRECTORY ${folder})
    set_tests_properties(driver-session-signals-its-parents-group PROPERTIES
        PASS_REGULAR_EXPRESSION "100% tests passed, 0 tests failed out of [0-9]+" TIMEOUT 120)
    list(APPEND driver_tests driver-session-signals-its-parents-group)
endif()
if(driver_tests AND CMAKE_HOST_SYSTEM_NAME STREQUAL Linux)
    # Once they have all ended, no process works in a driver test's folder. (Not any test's
    # folder: another test may be running, and CTest's copy of itself that is about to start it
    # works in its folder for a moment.)
    add_test(NAME drivers-left-nothing-running COMMAND sh -c [[
        found=$(sh "$2" "$1"/driver-*)
        [ -z "$found" ] || { printf 'left running:\n%s\n' "$found"; exit 1; }]] sh ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_LIST_DIR}/working-in)
    # And no file a case wrote grew more than the KiB past the limit that tells a runaway.
    math(EXPR most "${output_bytes} + 1024")
    add_test(NAME drivers-kept-output-bounded COMMAND sh -c [[
        cd "$1" && find . -path './driver-*/case.work/*' -type f -size +"$2"c -exec ls -l {} + | grep . && exit 1
        exit 0]] sh ${CMAKE_CURRENT_BINARY_DIR} ${most})
    set_tests_properties(${driver_tests} PROPERTIES FIXTURES_REQUIRED driver-fixtures)
    set_tests_properties(drivers-left-nothing-running drivers-kept-output-bounded PROPERTIES FIXTURES_CLEANUP driver-fixtures)
endif()
