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

# The command is the program, its arguments and at most one <FILE, split as bash would; each
# word is held in a variable of its own, and the command is made of their names alone, so
# that no word or path is read again as CMake code or split as a list.
case_words("${case_${case}_command}" word)
set(input "${word_input}")
if(NOT input STREQUAL "" AND NOT EXISTS "${input}")
    message(NOTICE "skipped: ${input}, its standard input, is not on this host")
    return()
endif()

set(work "${CMAKE_CURRENT_BINARY_DIR}/case.work")
set(report "${work}/contain")
set(contain_script "${CMAKE_CURRENT_LIST_DIR}/contain")
# What a run before this one left, where its contain was ended with it (a killed test).
if(CMAKE_HOST_UNIX AND EXISTS "${report}.record")
    execute_process(COMMAND sh "${contain_script}" --stop "${report}" OUTPUT_VARIABLE ended)
    if(NOT ended STREQUAL "")
        message(NOTICE "${ended}")
    endif()
endif()
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
# On a POSIX host the case runs contained (see ./contain): bounded in time, with each file it
# writes limited to one KiB past the limit, so that a runaway is told from output of exactly
# the limit; execute_process's own limit is only the last resort, after contain's own. On
# Windows, execute_process alone bounds it, and ends the program when its time is up.
set(max_kib ${case_output_kib})
set(names)
set(backstop ${seconds})
if(CMAKE_HOST_UNIX)
    math(EXPR kib "${max_kib} + 1")
    set(contain_shell sh)
    list(APPEND names contain_shell contain_script report seconds kib)
    math(EXPR backstop "${seconds} + 10")
endif()
# The emulator is a list, as CMAKE_CROSSCOMPILING_EMULATOR is.
set(index 0)
foreach(emulator_word IN LISTS emulator)
    set(emulator_${index} "${emulator_word}")
    list(APPEND names emulator_${index})
    math(EXPR index "${index} + 1")
endforeach()
list(APPEND names program)
if(word_count GREATER 0)
    math(EXPR last "${word_count} - 1")
    foreach(index RANGE ${last})
        list(APPEND names word_${index})
    endforeach()
endif()
set(command)
foreach(name IN LISTS names)
    string(APPEND command " \"\${${name}}\"") # quoted, so that an empty word is passed on too
endforeach()
if(NOT input STREQUAL "")
    string(APPEND command " INPUT_FILE \"\${input}\"")
endif()
cmake_language(EVAL CODE "
    execute_process(COMMAND ${command} TIMEOUT ${backstop}
        OUTPUT_FILE \"\${work}/stdout\" ERROR_FILE \"\${work}/stderr\" RESULT_VARIABLE status)")
# The backstop ends contain alone: what the case left is ended here, from contain's own files.
if(CMAKE_HOST_UNIX AND status MATCHES "timeout")
    execute_process(COMMAND sh "${contain_script}" --stop "${report}" OUTPUT_QUIET)
endif()

# The run is judged as the bash driver's are.
set(target "")
if(CMAKE_HOST_WIN32 OR program MATCHES "[.]exe$") # a Windows program, here or under wine
    set(target Windows)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/verdict.cmake")
