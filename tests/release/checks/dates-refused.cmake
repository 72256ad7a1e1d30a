# A SOURCE_DATE_EPOCH that is not a date stops cpack, quoting it, before any package is
# made; and configure likewise. A .zip cannot hold a date before 1980, and cpack says so.
# SOURCE_DATE_EPOCH|cpack's options|what the refusal says
set(refusals
    "abc||SOURCE_DATE_EPOCH is \"abc\", which is not a date"
    "-1||SOURCE_DATE_EPOCH is \"-1\", which is not a date"
    "1.5||SOURCE_DATE_EPOCH is \"1[.]5\", which is not a date"
    "007||SOURCE_DATE_EPOCH is \"007\", which is not a date"
    "99999999999999999999||SOURCE_DATE_EPOCH is \"99999999999999999999\", which is not a date"
    "253402300800||SOURCE_DATE_EPOCH is \"253402300800\", which is not a date"
    "0|-G ZIP|a [.]zip cannot hold the date SOURCE_DATE_EPOCH=0")
set(number 0)
foreach(row IN LISTS refusals)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 value)
    list(GET row 1 options)
    list(GET row 2 verdict)
    separate_arguments(options)
    math(EXPR number "${number} + 1")
    set(folder "${work}/${number}")
    file(MAKE_DIRECTORY "${folder}")
    execute_process(COMMAND ${cpack_environment} SOURCE_DATE_EPOCH=${value}
            ${cpack} --config "${build}/CPackConfig.cmake" -C ${config} -B "${folder}" ${options}
        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \n]+" " " said "${out}${err}")
    glob_pattern("${folder}" pattern)
    file(GLOB made "${pattern}/*.tar.gz" "${pattern}/*.zip" "${pattern}/*.deb" "${pattern}/*.part")
    if(failed EQUAL 0 OR NOT made STREQUAL "" OR NOT said MATCHES "${verdict}")
        fail("cpack, with SOURCE_DATE_EPOCH=${value} ${options}, did not refuse it before making a package "
            "(made: ${made}):\n${out}${err}")
    endif()
    message(STATUS "SOURCE_DATE_EPOCH=${value} ${options}: refused, no package")
endforeach()
configure_like_this("${work}/build" "${source}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=abc ${configure_command}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "[ \n]+" " " said "${out}${err}")
if(failed EQUAL 0 OR NOT said MATCHES "SOURCE_DATE_EPOCH is \"abc\", which is not a date")
    fail("configure did not refuse SOURCE_DATE_EPOCH=abc:\n${out}${err}")
endif()
message(STATUS "configure with SOURCE_DATE_EPOCH=abc: refused")
