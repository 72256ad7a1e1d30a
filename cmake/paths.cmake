# glob_pattern(PATH VAR): VAR is PATH as a pattern of file(GLOB) that matches PATH alone, so
# that a folder whose name holds [, ], * or ? is globbed as the folder it is.
function(glob_pattern path var)
    string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${path}")
    set(${var} "${pattern}" PARENT_SCOPE)
endfunction()
