# add_case(TEST CASE PROGRAM [WRAPPER...]): TEST runs CASE of the table against PROGRAM, with
# its driver (the bash driver where TEST is driver-session-*), through WRAPPER where given.
set(case_drivers ${CMAKE_CURRENT_LIST_DIR})
# Not cross-built: the cmake driver is told of no emulator.
set(case_emulator "")
if(DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    set(case_emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
endif()
function(add_case test case program)
    if(case_${case}_driver STREQUAL cmake AND NOT test MATCHES "^driver-(bash|session)-")
        add_test(NAME ${test}
            COMMAND ${ARGN} ${CMAKE_COMMAND} -D case=${case} -D program=${program}
                    "-Demulator=${case_emulator}" -P ${case_drivers}/cmake-driver.cmake
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${test})
        set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION "^skipped: ")
    else()
        set(target)
        if(CMAKE_CROSSCOMPILING)
            set(target ${CMAKE_SYSTEM_NAME})
        endif()
        add_test(NAME ${test} COMMAND ${ARGN} ${BASH} ${case_drivers}/bash-driver ${case} ${program} ${target}
            WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${test})
        set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE 77)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION "CMAKE=set:${CMAKE_COMMAND}")
    endif()
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${test})
    # The drivers bound each case well within this; the harness's own limit is the last resort.
    set_tests_properties(${test} PROPERTIES TIMEOUT 60)
    # The tools a case needs label it, so that ctest -L TOOL lists the cases that need TOOL.
    if(test STREQUAL case AND NOT case_${case}_needs STREQUAL "-")
        string(REPLACE " " ";" tools "${case_${case}_needs}")
        set_tests_properties(${test} PROPERTIES LABELS "${tools}")
    endif()
endfunction()
