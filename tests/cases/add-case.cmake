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
