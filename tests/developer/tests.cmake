# The developer's checks: the source under two standards, its format, the man page, and the
# strict readers of the changelog and the case table; and a parent project that adds drawers.
# Only with DRAWERS_DEVELOPER_MODE, whose tools they need, and not for MSVC.

# The source must stay warning-free under the oldest standard it requires and the newest.
separate_arguments(cxx_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
foreach(std IN ITEMS 11 20)
    add_test(NAME warnings-c++${std}
        COMMAND ${CMAKE_CXX_COMPILER} ${cxx_flags} -std=c++${std} -fsyntax-only -Werror
                "$<TARGET_PROPERTY:drawers,COMPILE_OPTIONS>" ${PROJECT_SOURCE_DIR}/main.cpp
        COMMAND_EXPAND_LISTS)
endforeach()

find_program(CLANG_FORMAT clang-format REQUIRED)
add_test(NAME format
    COMMAND ${CLANG_FORMAT} --dry-run --Werror ${PROJECT_SOURCE_DIR}/main.cpp ${PROJECT_SOURCE_DIR}/bench/baseline.c)

# The man page must render without a single warning.
find_program(MAN man REQUIRED)
add_test(NAME man-page COMMAND sh -c [["$0" --warnings -l "$1" >/dev/null]] ${MAN} ${PROJECT_BINARY_DIR}/drawers.1)
set_tests_properties(man-page PROPERTIES FAIL_REGULAR_EXPRESSION ".")

# The changelog is read as dpkg reads it, and its top entry's date strictly: each of these
# is refused, with its line named; a name in UTF-8 is read as it is, a last line may lack
# its newline, and a top entry with no sign-off of its own does not take the next one's.
# Dates: case|top entry's date|what the refusal says
set(changelog_dates
    "no-month|Sun, 20 Foo 2026 12:00:00 +0000|:5: there is no month 'Foo'"
    "day-45|Sun, 45 Dec 2026 12:00:00 +0000|:5: Dec 2026 has no day 45"
    "31-february|Tue, 31 Feb 2026 12:00:00 +0000|:5: Feb 2026 has no day 31"
    "not-a-leap-year|Mon, 29 Feb 2100 12:00:00 +0000|:5: Feb 2100 has no day 29"
    "time|Sun, 20 Dec 2026 25:61:00 +0000|:5: 25:61:00 is not a time of day"
    "weekday|Mon, 20 Dec 2026 12:00:00 +0000|:5: 20 Dec 2026 is a Sun, not a Mon"
    "zone|Sun, 20 Dec 2026 12:00:00 +0075|:5: [+]0075 is not a time zone"
    "no-zone|Sun, 20 Dec 2026 12:00:00|:5: the sign-off has no date"
    "before-1970|Wed, 31 Dec 1969 23:59:59 +0000|:5: the date is before 1970"
    "year-1611|Mon, 19 Sep 1611 12:00:00 +0000|:5: the date is before 1970"
    "after-9999|Fri, 31 Dec 9999 23:59:59 -0100|:5: the date is after 9999")
set(changelog_cases)
foreach(row IN LISTS changelog_dates)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 date)
    list(GET row 2 verdict)
    list(APPEND changelog_cases "${name}|@entry@@signer@${date}\n|${verdict}")
endforeach()
# Whole files, where @entry@ is a top entry without its sign-off, @signer@ the sign-off
# without its date: case|text|what the refusal says, or the date read. A refusal quotes its
# line as it is (\; is a ; in a row); white space after the zone is taken, as dpkg takes it.
set(date "Sun, 20 Dec 2026 12:00:00 +0000")
list(APPEND changelog_cases
    "no-sign-off|@entry@@entry@@signer@${date}\n|:5: the top entry ends before this line"
    "utf-8|@entry@ -- José Müller <jose@example.org>  ${date}\n|^1797768000\n$"
    "no-final-newline|@entry@@signer@${date}|^1797768000\n$"
    "no-distribution|drawers (1.0.0)\n\n  * A change.\n\n@signer@${date}\n|:1: the top entry does not start with 'NAME [(]VERSION[)] DISTRIBUTION. urgency=URGENCY'"
    "no-urgency|drawers (1.0.0) unstable\n\n  * A change.\n\n@signer@${date}\n|:1: the top entry does not start with"
    "empty||:1: there is no entry"
    "blank|\n  \n\t\n|:1: there is no entry"
    "heading-quoted|drawers (1.0.0) un\\stable\; urgency=medium\n\n  * A change.\n\n@signer@${date}\n|:1: the top entry does not start with [^\n]*:\n  drawers [(]1.0.0[)] un\\\\stable[;] urgency=medium\n"
    "sign-off-quoted|@entry@ -- A\\B\; C <a@example.org>  Sun, 20 Foo 2026 12:00:00 +0000\n|:5: there is no month 'Foo':\n   -- A\\\\B[;] C <a@example.org>  Sun"
    "space-after-zone|@entry@@signer@${date} \n|^1797768000\n$")
foreach(row IN LISTS changelog_cases)
    # Split by hand: a text may hold a ;, which a list would take for a separator.
    string(REGEX MATCH "^([^|]*)[|](.*)[|]([^|]*)$" row "${row}")
    set(name "${CMAKE_MATCH_1}")
    set(text "${CMAKE_MATCH_2}")
    set(verdict "${CMAKE_MATCH_3}")
    string(REPLACE "@entry@" "drawers (1.0.0) unstable; urgency=medium\n\n  * A change.\n\n" text "${text}")
    string(REPLACE "@signer@" " -- The drawers developers <drawers@example.org>  " text "${text}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/changelog-${name} "${text}")
    add_test(NAME changelog-${name}
        COMMAND ${CMAKE_COMMAND} -D changelog=changelog-${name} -P ${PROJECT_SOURCE_DIR}/cmake/changelog.cmake)
    if(NOT verdict MATCHES "^\\^")
        set(verdict "changelog-${name}${verdict}")
    endif()
    set_tests_properties(changelog-${name} PROPERTIES PASS_REGULAR_EXPRESSION "${verdict}"
        FAIL_REGULAR_EXPRESSION "Policy CMP")
endforeach()

# The case table is read strictly, as configure reads it: each of these rows, on the third line
# of a table of its own, is refused with that line named; tabs, and no spaces around |, are
# white space as any other. case|row|what the refusal says, or ACCEPTED
set(bad_rows
    "too-few-columns|x | cmake | all | - | file | 0 | -|a row has 8 columns"
    "driver|x | bash | all | - | file | 0 | - | \"$drawers\"|'bash' is not a driver"
    "targets|x | sh | linux | - | file | 0 | - | \"$drawers\"|'linux' is not a set of targets"
    "strace-emulated|x | sh | all | strace | file | 0 | - | \"$drawers\"|strace and valgrind would trace the emulator"
    "stdout|x | sh | all | - | fiel | 0 | - | \"$drawers\"|'fiel' is not a kind of stdout"
    "reason|x | sh | all | - | file | 1 | It's \"full\" | \"$drawers\"|the reason is the system's words"
    "cmake-needs|x | cmake | all | nosuchtool | file | 0 | - | \"$drawers\"|the cmake driver runs the program alone"
    "cmake-pipe|x | cmake | all | - | pipe | 0 | - | \"$drawers\"|the cmake driver gives stdout as a file only"
    "cmake-command|x | cmake | all | - | file | 0 | - | env \"$drawers\"|the cmake driver takes \"[$]drawers\", then"
    "capital|Plain | sh | all | - | file | 0 | - | \"$drawers\"|'Plain' is not a case's name"
    "digit|2x | sh | all | - | file | 0 | - | \"$drawers\"|'2x' is not a case's name"
    "regex|c++11 | sh | all | - | file | 0 | - | \"$drawers\"|'c[+][+]11' is not a case's name"
    "status|x | sh | all | - | file | 256 | - | \"$drawers\"|'256' is not an exit status"
    "status-zeros|x | sh | all | - | file | 00 | - | \"$drawers\"|'00' is not an exit status"
    "duplicate|plain | sh | all | - | file | 0 | - | \"$drawers\"|there is a case named plain already"
    "backslash|x\\y | sh | all | - | file | 0 | - | \"$drawers\"|'x[\\]y' is not a case's name: .*:\n  x[\\]y "
    "cmake-expansion|x | cmake | all | - | file | 0 | - | \"$drawers\" $HOME|the cmake driver takes"
    "cmake-backtick|x | cmake | all | - | file | 0 | - | \"$drawers\" \"`id`\"|the cmake driver takes"
    "cmake-sequence|x | cmake | all | - | file | 0 | - | \"$drawers\" && exit 3|the cmake driver takes"
    "cmake-keyword|x | cmake | all | - | file | 0 | - | \"$drawers\" ERROR_FILE /dev/null|the cmake driver takes"
    "cmake-two-inputs|x | cmake | all | - | file | 0 | - | \"$drawers\" <a <b|the cmake driver takes.* one <FILE at most"
    "tabs|\tx\t|\tsh|posix\t|-\t|\tpipe|1|Broken pipe| a \"b c\" d |ACCEPTED")
foreach(row IN LISTS bad_rows)
    string(REPLACE "|" ";" fields "${row}")
    list(POP_FRONT fields name)
    list(POP_BACK fields verdict)
    list(JOIN fields "|" line)
    set(table ${CMAKE_CURRENT_BINARY_DIR}/cases-${name})
    file(WRITE ${table} "# case | driver | targets | needs | stdout | status | reason | command\nplain | cmake | all | - | file | 0 | - | \"$drawers\"\n${line}\n")
    add_test(NAME table-${name} COMMAND ${CMAKE_COMMAND} -D table=${table} -P ${PROJECT_SOURCE_DIR}/tests/cases/table.cmake)
    if(NOT verdict STREQUAL ACCEPTED)
        set_tests_properties(table-${name} PROPERTIES PASS_REGULAR_EXPRESSION "cases-${name}:3: ${verdict}")
    endif()
endforeach()

# A consumer's build: the parent project configured afresh and built, drawers with it, with this
# build's generator and compiler.
add_test(NAME subproject
    COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test ${CMAKE_CURRENT_LIST_DIR}/subproject ${CMAKE_CURRENT_BINARY_DIR}/subproject
            --build-generator ${CMAKE_GENERATOR} --build-makeprogram ${CMAKE_MAKE_PROGRAM} --build-config $<CONFIG>
            --build-options --fresh "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}" -DDRAWERS_SOURCE_DIR=${PROJECT_SOURCE_DIR})
