# Runs one cmake row of ./table, with nothing but CMake, and judges it as ./run judges a shell
# row: it fails saying why, or says "skipped: " and why.
# Usage: cmake -D drawers=PROGRAM -D command=FILE -D status=STATUS -D reason=REASON [-D input=FILE]
#              [-D emulator=COMMAND] [-D windows=ON] [-D seconds=SECONDS] -P run.cmake
# FILE is the row's run, which tests.cmake writes: one execute_process of ${launcher},
# ${emulator} (never copied, which would lose the \; in its words), the program, and the row's
# words, each a bracket argument so that it reaches the program whole, with ${outputs}. It runs
# in ./work, emptied first; windows, a Windows program, whose error line ends with CR LF.
cmake_minimum_required(VERSION 3.25)
foreach(name IN ITEMS drawers command status reason)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "usage: cmake -D drawers=PROGRAM -D command=FILE -D status=STATUS -D reason=REASON "
            "[-D input=FILE] [-D emulator=COMMAND] [-D windows=ON] [-D seconds=SECONDS] -P run.cmake")
    endif()
endforeach()
if(NOT DEFINED seconds)
    set(seconds 45)
endif()
# Nothing of the caller's that would change how the shell below behaves.
foreach(name IN ITEMS BASH_ENV ENV CDPATH SHELLOPTS BASHOPTS)
    unset(ENV{${name}})
endforeach()
# The path as given, never a name looked up on PATH.
cmake_path(ABSOLUTE_PATH drawers)
if(NOT EXISTS "${drawers}" OR IS_DIRECTORY "${drawers}")
    message(FATAL_ERROR "no such program: ${drawers}")
endif()
set(work "${CMAKE_CURRENT_BINARY_DIR}/work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(outputs OUTPUT_FILE "${work}/stdout" ERROR_FILE "${work}/stderr" RESULT_VARIABLE got)
if(DEFINED input)
    if(NOT EXISTS "${input}")
        message(NOTICE "skipped: ${input}, the case's standard input, is not on this host")
        return()
    endif()
    list(APPEND outputs INPUT_FILE "${input}")
endif()

# A hang is ended by timeout where the host has it (TERM, then KILL, as ./run does), and
# execute_process's own limit is then the last resort, late enough never to kill timeout before
# it has ended the program; elsewhere that limit alone ends it. Where there is a shell, each file
# the program writes stops at the output limit, in POSIX's 512-byte blocks; elsewhere the time
# limit alone bounds it.
set(kib 1024)
set(launcher "")
set(limit ${seconds})
if(CMAKE_HOST_UNIX)
    math(EXPR blocks "${kib} * 2")
    execute_process(COMMAND sh -c "ulimit -f ${blocks} 2>/dev/null || ulimit -H -f"
        OUTPUT_VARIABLE hard OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT hard STREQUAL "")
        message(FATAL_ERROR "cannot limit the case's output to ${kib} KiB: the hard limit is ${hard} blocks")
    endif()
    set(launcher sh -c "ulimit -f ${blocks} && exec \"$@\"" sh)
    find_program(timeout_tool timeout NO_CACHE)
    if(timeout_tool)
        list(APPEND launcher "${timeout_tool}" -k 5 ${seconds})
        math(EXPR limit "${seconds} + 10")
    endif()
endif()
list(APPEND outputs TIMEOUT ${limit})
include("${command}")

set(failed "")
# compare(WHAT EXPECTED ACTUAL): where the bytes differ, says so and shows how.
find_program(diff_tool diff NO_CACHE)
function(compare what expected actual)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${expected}" "${actual}" RESULT_VARIABLE differs)
    if(NOT differs)
        return()
    endif()
    if(diff_tool)
        execute_process(COMMAND "${diff_tool}" -u -a --label expected --label actual "${expected}" "${actual}"
            OUTPUT_VARIABLE shown)
        string(SUBSTRING "${shown}" 0 4096 shown)
    else()
        file(READ "${expected}" want)
        file(READ "${actual}" shown LIMIT 4096)
        set(shown "expected:\n${want}actual:\n${shown}")
    endif()
    # CMake drops the CR of a CR LF from what it reads as text, so that is said instead.
    foreach(side IN ITEMS expected actual)
        file(READ "${${side}}" bytes HEX LIMIT 4096)
        string(REGEX MATCHALL ".." bytes "${bytes}")
        list(FIND bytes 0d cr)
        if(NOT cr EQUAL -1)
            string(APPEND shown "(the ${side} bytes hold carriage returns, which are not shown)\n")
        endif()
    endforeach()
    set(failed "${failed}${what} differs (- expected, + actual):\n${shown}" PARENT_SCOPE)
endfunction()

if(got MATCHES "timeout" OR (timeout_tool AND got EQUAL 124))
    string(APPEND failed "timed out: still running after ${seconds} s\n")
elseif(NOT got STREQUAL status)
    string(APPEND failed "exit status: expected ${status}, got ${got}\n")
endif()
math(EXPR most "${kib} * 1024")
foreach(file IN ITEMS stdout stderr)
    file(SIZE "${work}/${file}" size)
    if(NOT size LESS most)
        string(APPEND failed "runaway output: ${file} reached the ${kib} KiB limit\n")
    endif()
endforeach()

set(want "")
if(NOT reason STREQUAL "-")
    set(want "drawers: write error: ${reason}\n")
    if(windows)
        set(want "drawers: write error: ${reason}\r\n")
    endif()
endif()
file(WRITE "${work}/stderr.expected" "${want}")
compare(stderr "${work}/stderr.expected" "${work}/stderr")
compare(stdout "${CMAKE_CURRENT_LIST_DIR}/expected.txt" "${work}/stdout")

if(NOT failed STREQUAL "")
    message(NOTICE "${failed}")
    message(FATAL_ERROR "the case failed")
endif()
