# Runs one case of tests/cases/table whose driver is cmake, with nothing but CMake, wherever the
# program builds (through the emulator of a cross build); on failure it shows what differs.
# Usage: cmake -D case=CASE -D program=DRAWERS [-D emulator=COMMAND] -P cmake-driver.cmake
# It works in ./case.work, which it empties first, so each run needs a folder of its own: CTest
# gives every test one. Its limits are table.cmake's, its verdict verdict.cmake's.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/table.cmake")
set(usage "usage: cmake -D case=CASE -D program=DRAWERS [-D emulator=COMMAND] -P cmake-driver.cmake")
if(NOT DEFINED case OR case STREQUAL "" OR NOT DEFINED program OR program STREQUAL "")
    message(FATAL_ERROR "${usage}")
endif()
read_cases()
if(NOT case IN_LIST cases OR NOT case_${case}_driver STREQUAL cmake)
    message(FATAL_ERROR "no such case for this driver: ${case}\n${usage}")
endif()
if(NOT EXISTS "${program}")
    message(FATAL_ERROR "no such program: ${program}")
endif()
case_seconds()
set(seconds ${case_seconds})

# The words after "$drawers" are CMake arguments as they stand (table.cmake checked them), but
# for a last <FILE, which becomes standard input.
string(REGEX REPLACE "^\"\\$drawers\"" "" words "${case_${case}_command}")
set(input "")
if(words MATCHES "^(.*) <([^ ]+)$")
    set(words "${CMAKE_MATCH_1}")
    set(input "${CMAKE_MATCH_2}")
    if(NOT EXISTS "${input}")
        message(NOTICE "skipped: ${input}, its standard input, is not on this host")
        return()
    endif()
endif()

set(work "${CMAKE_CURRENT_BINARY_DIR}/case.work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
# Where the tools are, contained as the bash driver's cases are (see ./contain), each file it
# writes allowed one KiB past the limit, so that a runaway is told from output of exactly the
# limit; execute_process's own limit is then the last resort. Elsewhere (macOS, Windows) that
# limit alone bounds it, and ends the program when its time is up.
find_program(unshare_tool unshare)
find_program(timeout_tool timeout)
set(names)
set(backstop ${seconds})
if(CMAKE_HOST_UNIX AND unshare_tool AND timeout_tool)
    set(shell sh)
    set(contain "${CMAKE_CURRENT_LIST_DIR}/contain")
    set(report "${work}/contain")
    math(EXPR kib "${case_output_kib} + 1")
    list(APPEND names shell contain report seconds kib)
    math(EXPR backstop "${seconds} + 10")
endif()
# Each path and word is held in a variable of its own, and the command is made of their names,
# so that none is read again as CMake code or split as a list.
set(index 0)
foreach(emulator_word IN LISTS emulator)
    set(emulator_${index} "${emulator_word}")
    list(APPEND names emulator_${index})
    math(EXPR index "${index} + 1")
endforeach()
list(APPEND names program)
set(command "")
foreach(name IN LISTS names)
    string(APPEND command " \"\${${name}}\"")
endforeach()
set(input_file "")
if(NOT input STREQUAL "")
    set(input_file "INPUT_FILE \"\${input}\"")
endif()
cmake_language(EVAL CODE "
    execute_process(COMMAND ${command} ${words} ${input_file} TIMEOUT ${backstop}
        OUTPUT_FILE \"\${work}/stdout\" ERROR_FILE \"\${work}/stderr\" RESULT_VARIABLE status)")

# The run is judged as the bash driver's are.
set(target "")
if(CMAKE_HOST_WIN32 OR program MATCHES "[.]exe$") # a Windows program, here or under wine
    set(target Windows)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/verdict.cmake")
