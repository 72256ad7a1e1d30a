# The release being built is the top entry of packaging/changelog, in Debian's format: its
# version must be the project's, and its date is the release date, for the man page and for
# every date in the packages, with or without git.
set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} heading LIMIT_COUNT 1 REGEX "^[^ ]")
file(STRINGS ${changelog} trailer LIMIT_COUNT 1 REGEX "^ -- ")

if(NOT heading MATCHES "^${PROJECT_NAME} \\(([^)]+)\\)")
    message(FATAL_ERROR "packaging/changelog: the top entry does not start with '${PROJECT_NAME} (VERSION)'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog: the top entry is version ${CMAKE_MATCH_1}, "
        "but project() says ${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION}")
endif()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(date_pattern "  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
string(APPEND date_pattern "([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
if(NOT trailer MATCHES "${date_pattern}")
    message(FATAL_ERROR "packaging/changelog: the top entry has no date such as 'Sun, 20 Dec 2026 12:00:00 +0000'")
endif()
set(day ${CMAKE_MATCH_1})
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
set(year ${CMAKE_MATCH_3})
math(EXPR seconds "((${CMAKE_MATCH_4} * 60) + ${CMAKE_MATCH_5}) * 60 + ${CMAKE_MATCH_6}")
math(EXPR offset "${CMAKE_MATCH_7}((${CMAKE_MATCH_8} * 60 + ${CMAKE_MATCH_9}) * 60)")

# Days since 1970-01-01 of a civil date, counting years from March so that leap days come last.
if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
else()
    math(EXPR month "${month} - 3")
endif()
math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${month} + 2) / 5 + ${day} - 719469")
math(EXPR drawers_release_epoch "${days} * 86400 + ${seconds} - ${offset}")

# string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set, so this formats the release date.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(builder_epoch $ENV{SOURCE_DATE_EPOCH})
endif()
set(ENV{SOURCE_DATE_EPOCH} ${drawers_release_epoch})
string(TIMESTAMP drawers_release_date "%Y-%m-%d" UTC)
if(DEFINED builder_epoch)
    set(ENV{SOURCE_DATE_EPOCH} ${builder_epoch})
else()
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
