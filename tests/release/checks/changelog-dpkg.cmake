# The date computed from the changelog is dpkg-parsechangelog's, on a leap day and in
# zones far from UTC, and for the real entry.
file(READ "${source}/packaging/changelog" text)
foreach(date IN ITEMS "Thu, 29 Feb 2024 23:59:59 +1300" "Tue, 01 Jan 2030 00:00:00 -0930"
        "Sun, 20 Dec 2026 12:00:00 +0000 " "")
    if(date)
        string(REGEX REPLACE "(\n -- [^\n]*>  )[^\n]*" "\\1${date}" changed "${text}")
        file(WRITE "${work}/changelog" "${changed}")
    else()
        file(WRITE "${work}/changelog" "${text}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -D "changelog=${work}/changelog" -P "${source}/cmake/changelog.cmake"
        OUTPUT_VARIABLE out ERROR_VARIABLE computed)
    execute_process(COMMAND ${dpkg_parsechangelog} -l "${work}/changelog" -STimestamp
        OUTPUT_VARIABLE expected OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(STRIP "${computed}" computed)
    message(STATUS "${date}: ${computed}, dpkg-parsechangelog ${expected}")
    if(NOT computed STREQUAL expected)
        fail("the date '${date}' is computed as ${computed}, but dpkg-parsechangelog says ${expected}")
    endif()
endforeach()
