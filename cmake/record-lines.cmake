# For the install record's two scripts, record-install.cmake and uninstall.cmake. A path may
# hold a ';', at which a list would split it, so in a list it is held as the character below:
# push(LIST TEXT) appends TEXT so, pop(VAR) gives VAR's ';' back, and read_record(FILE VAR)
# sets VAR to FILE's lines, held so.
string(ASCII 31 semicolon)
macro(push list text)
    string(REPLACE ";" "${semicolon}" encoded "${text}")
    list(APPEND ${list} "${encoded}")
endmacro()
macro(pop text)
    string(REPLACE "${semicolon}" ";" ${text} "${${text}}")
endmacro()
function(read_record file var)
    file(READ "${file}" text)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(${var} "${lines}" PARENT_SCOPE)
endfunction()
