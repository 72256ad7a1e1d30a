# The release being built is the top entry of packaging/changelog, in Debian's format. Its
# version must be the project's, and its date is the release date, for the man page and for
# every date in the packages, with or without git. The date is checked strictly, more so than
# dpkg-parsechangelog, which only warns: a month that exists, a day within it, a weekday that
# matches, a time within the day and a zone, on a sign-off line of the top entry's own.
# As a script it prints the top entry's date in seconds since 1970:
#   cmake -D changelog=FILE -P cmake/changelog.cmake
# Included in a script, it only defines its functions. The text it reads is never made a list,
# so a refusal quotes its line as it is, ; and \ included.
cmake_policy(VERSION 3.25)

# line_after(TEXT VAR): VAR is the number of the line that follows TEXT at the file's start.
function(line_after text var)
    string(REGEX REPLACE "[^\n]" "" breaks "${text}")
    string(LENGTH "${breaks}" count)
    math(EXPR count "${count} + 1")
    set(${var} ${count} PARENT_SCOPE)
endfunction()

# fail_at(FILE LINE WHY TEXT): the refusal on one line, as a compiler says it, which
# message(FATAL_ERROR) would wrap, and the text it is about.
function(fail_at file line why text)
    message(NOTICE "${file}:${line}: ${why}:\n  ${text}")
    message(FATAL_ERROR "${file} is not a changelog this build can take.")
endfunction()

# read_changelog(FILE): sets changelog_name, changelog_version and changelog_epoch, or fails
# with a message that names the file and the line.
function(read_changelog file)
    file(READ "${file}" text)
    if(text MATCHES "^[ \t\n]*$")
        fail_at("${file}" 1 "there is no entry" "A changelog starts with 'NAME (VERSION) DISTRIBUTION; urgency=URGENCY'.")
    endif()
    # dpkg reads a last line without its newline.
    if(NOT text MATCHES "\n$")
        string(APPEND text "\n")
    endif()
    # The top entry runs from the first line to the next that starts with neither a space nor
    # a tab, or to the end.
    string(REGEX MATCH "^[^\n]*\n(([ \t][^\n]*)?\n)*" entry "${text}")
    string(REGEX MATCH "^[^\n]*" heading "${text}")
    if(NOT heading MATCHES "^([a-z0-9][a-z0-9.+-]*) \\(([^() \t]+)\\)( +[A-Za-z0-9.+-]+)+; *(.*,)? *urgency=[A-Za-z]+")
        fail_at("${file}" 1 "the top entry does not start with 'NAME (VERSION) DISTRIBUTION; urgency=URGENCY'" "${heading}")
    endif()
    set(changelog_name ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(changelog_version ${CMAKE_MATCH_2} PARENT_SCOPE)

    string(REGEX MATCH "\n -- [^\n]*" trailer "${entry}")
    if(trailer STREQUAL "")
        line_after("${entry}" line)
        fail_at("${file}" ${line} "the top entry ends before this line with no sign-off line of its own"
            "' -- NAME <EMAIL>  DATE'")
    endif()
    string(FIND "${entry}" "${trailer}" offset)
    string(SUBSTRING "${entry}" 0 ${offset} before)
    line_after("${before}\n" line)
    string(SUBSTRING "${trailer}" 1 -1 trailer)
    # A function, which reads file, line and trailer here: a macro would read its argument again.
    function(refuse why)
        set(form "A date reads like 'Sun, 20 Dec 2026 12:00:00 +0000', as date -R writes it, from 1970 to 9999.")
        fail_at("${file}" ${line} "${why}" "${trailer}\n${form}")
    endfunction()

    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(pattern "^ -- [^<]+ <[^>]+>  ([A-Za-z]+), ([0-9][0-9]?) ([A-Za-z]+) ([0-9][0-9][0-9][0-9]) ")
    # dpkg-parsechangelog takes white space after the zone.
    string(APPEND pattern "([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+][0-9][0-9][0-9][0-9])[ \t]*$")
    if(NOT trailer MATCHES "${pattern}")
        refuse("the sign-off has no date, or not one in the form below")
    endif()
    set(weekday ${CMAKE_MATCH_1})
    set(day ${CMAKE_MATCH_2})
    set(month_name ${CMAKE_MATCH_3})
    set(year ${CMAKE_MATCH_4})
    set(hour ${CMAKE_MATCH_5})
    set(minute ${CMAKE_MATCH_6})
    set(second ${CMAKE_MATCH_7})
    set(zone ${CMAKE_MATCH_8})
    string(SUBSTRING ${zone} 0 1 sign)
    string(SUBSTRING ${zone} 1 2 zone_hours)
    string(SUBSTRING ${zone} 3 2 zone_minutes)

    list(FIND months "${month_name}" index)
    if(index LESS 0)
        refuse("there is no month '${month_name}'")
    endif()
    math(EXPR month "${index} + 1")
    set(month_days 31 28 31 30 31 30 31 31 30 31 30 31)
    list(GET month_days ${index} last_day)
    math(EXPR by4 "${year} % 4")
    math(EXPR by100 "${year} % 100")
    math(EXPR by400 "${year} % 400")
    if(month EQUAL 2 AND ((by4 EQUAL 0 AND NOT by100 EQUAL 0) OR by400 EQUAL 0))
        set(last_day 29)
    endif()
    if(day LESS 1 OR day GREATER last_day)
        refuse("${month_name} ${year} has no day ${day}")
    endif()
    if(hour GREATER 23 OR minute GREATER 59 OR second GREATER 59)
        refuse("${hour}:${minute}:${second} is not a time of day")
    endif()
    if(zone_hours GREATER 23 OR zone_minutes GREATER 59)
        refuse("${zone} is not a time zone")
    endif()

    # Days since 1970-01-01 of a civil date, counting years from March so that leap days come last.
    if(month LESS_EQUAL 2)
        math(EXPR y "${year} - 1")
        math(EXPR m "${month} + 9")
    else()
        set(y ${year})
        math(EXPR m "${month} - 3")
    endif()
    math(EXPR days "${y} * 365 + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5 + ${day} - 719469")
    # 1970-01-01 was a Thursday.
    math(EXPR weekday_index "((${days} + 4) % 7 + 7) % 7")
    list(GET weekdays ${weekday_index} real_weekday)
    if(NOT weekday STREQUAL real_weekday)
        refuse("${day} ${month_name} ${year} is a ${real_weekday}, not a ${weekday}")
    endif()
    math(EXPR epoch "${days} * 86400 + (${hour} * 60 + ${minute}) * 60 + ${second} - ${sign}(${zone_hours} * 60 + ${zone_minutes}) * 60")
    # A release date is a SOURCE_DATE_EPOCH, which cannot be negative.
    if(epoch LESS 0)
        refuse("the date is before 1970, when SOURCE_DATE_EPOCH begins")
    elseif(epoch GREATER 253402300799)
        refuse("the date is after 9999, where SOURCE_DATE_EPOCH ends")
    endif()
    set(changelog_epoch ${epoch} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
        read_changelog("${changelog}")
        message(NOTICE "${changelog_epoch}")
    endif()
    return()
endif()

# The project's own release: drawers_release_epoch, and drawers_release_date for the man page.
function(read_release)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
    read_changelog(${PROJECT_SOURCE_DIR}/packaging/changelog)
    if(NOT changelog_name STREQUAL PROJECT_NAME)
        message(FATAL_ERROR "packaging/changelog: the top entry is for ${changelog_name}, not ${PROJECT_NAME}")
    endif()
    if(NOT changelog_version STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "packaging/changelog: the top entry is version ${changelog_version}, "
            "but project() says ${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION}")
    endif()
    set(drawers_release_epoch ${changelog_epoch} PARENT_SCOPE)

    # string(TIMESTAMP) formats SOURCE_DATE_EPOCH when it is set, so this formats the release date.
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(builder_epoch $ENV{SOURCE_DATE_EPOCH})
    endif()
    set(ENV{SOURCE_DATE_EPOCH} ${changelog_epoch})
    string(TIMESTAMP date "%Y-%m-%d" UTC)
    set(drawers_release_date ${date} PARENT_SCOPE)
    if(DEFINED builder_epoch)
        set(ENV{SOURCE_DATE_EPOCH} ${builder_epoch})
    else()
        unset(ENV{SOURCE_DATE_EPOCH})
    endif()
endfunction()
read_release()
