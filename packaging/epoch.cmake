# check_epoch(VALUE WHERE): VALUE, a SOURCE_DATE_EPOCH given to WHERE, must be what date +%s
# prints, a whole number of seconds since 1970, from 0 to 253402300799 (the end of 9999, the
# last date that every tool here reads); anything else stops with a message that quotes it.
function(check_epoch value where)
    string(LENGTH "${value}" digits)
    if(NOT value MATCHES "^(0|[1-9][0-9]*)$" OR digits GREATER 12 OR value GREATER 253402300799)
        message(FATAL_ERROR "${where}: SOURCE_DATE_EPOCH is \"${value}\", which is not a date: it must be a whole "
            "number of seconds since 1970, from 0 to 253402300799 (the end of 9999); empty or unset, the "
            "release date is taken")
    endif()
endfunction()
