# Helpers for scripts that handle paths as data: dist, distcheck, the tests, the install's rules
# and the uninstall. CMake reads some characters of a list as its own: ';' splits an item, '['
# and ']' hold a ';' inside them, and '\' before a ';' joins two items. So a path in a list is
# held encoded, with none of those four in it (path_encode), and decoded where it is used
# (path_decode); the encoding is reversible for any string. Text that is read a line at a time
# (next_line) needs none of it. Emptiness is tested with STREQUAL "", since a bare if() takes a
# name that ends in -NOTFOUND for false.

# glob_pattern(PATH VAR): VAR is PATH as a pattern of file(GLOB) that matches PATH alone, so
# that a folder whose name holds [, ], * or ? is globbed as the folder it is.
function(glob_pattern path var)
    string(REGEX REPLACE "([][*?])" "[\\1]" pattern "${path}")
    set(${var} "${pattern}" PARENT_SCOPE)
endfunction()

# The escape byte, written as itself followed by a digit: 0 for the byte itself, then one each
# for the characters that a list reads.
string(ASCII 31 path_escape)

# path_encode(VAR TEXT) and path_decode(VAR): TEXT with ; [ ] \ replaced, and back in place.
function(path_encode var text)
    string(REPLACE "${path_escape}" "${path_escape}0" text "${text}")
    string(REPLACE ";" "${path_escape}1" text "${text}")
    string(REPLACE "[" "${path_escape}2" text "${text}")
    string(REPLACE "]" "${path_escape}3" text "${text}")
    string(REPLACE "\\" "${path_escape}4" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()
function(path_decode var)
    set(text "${${var}}")
    string(REPLACE "${path_escape}1" ";" text "${text}")
    string(REPLACE "${path_escape}2" "[" text "${text}")
    string(REPLACE "${path_escape}3" "]" text "${text}")
    string(REPLACE "${path_escape}4" "\\" text "${text}")
    string(REPLACE "${path_escape}0" "${path_escape}" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# path_push(LIST TEXT): appends TEXT, encoded, to LIST.
function(path_push list text)
    path_encode(text "${text}")
    set(items "${${list}}")
    list(APPEND items "${text}")
    set(${list} "${items}" PARENT_SCOPE)
endfunction()

# path_entries(VAR FOLDER): VAR is the list of FOLDER's entries (hidden ones too, links not
# followed), each a path that starts with FOLDER, encoded. file(GLOB) joins them with ';', but
# since a name holds no '/', only a ';' followed by FOLDER and a '/' can start an entry.
function(path_entries var folder)
    glob_pattern("${folder}" pattern)
    file(GLOB found LIST_DIRECTORIES true "${pattern}/*" "${pattern}/.*")
    path_encode(found "${found}")
    path_encode(start "${folder}/")
    string(REPLACE "${path_escape}1${start}" ";${start}" found "${found}")
    set(${var} "${found}" PARENT_SCOPE)
endfunction()

# bracket_equals(VAR TEXT): VAR is a run of '=' longer than any that follows a ']' in TEXT, so
# that a bracket argument made with it holds TEXT, or TEXT followed by a '/' and more.
function(bracket_equals var text)
    set(equals "")
    string(FIND "${text}]" "]]" at)
    while(NOT at EQUAL -1)
        string(APPEND equals "=")
        string(FIND "${text}]" "]${equals}]" at)
    endwhile()
    set(${var} "${equals}" PARENT_SCOPE)
endfunction()

# cmake_bracket(VAR TEXT): VAR is TEXT as a bracket argument that CMake reads back unchanged, for
# code that is run (cmake_language(EVAL)) or written out: a leading line break is doubled, since
# the first is dropped when read.
function(cmake_bracket var text)
    bracket_equals(equals "${text}")
    if(text MATCHES "^\n")
        set(text "\n${text}")
    endif()
    set(${var} "[${equals}[${text}]${equals}]" PARENT_SCOPE)
endfunction()

# tree_entries(ROOT VAR): every entry under ROOT, its folders, files and links, never looking
# through a link: VAR_count, and VAR_1 ... VAR_<count>, each a path relative to ROOT as it is
# named, ; [ ] and line breaks included, a folder before what it holds.
function(tree_entries root var)
    string(LENGTH "${root}/" skip)
    set(count 0)
    set(pending "")
    path_push(pending "${root}")
    while(NOT pending STREQUAL "")
        list(POP_FRONT pending folder)
        path_decode(folder)
        path_entries(entries "${folder}")
        foreach(entry IN LISTS entries)
            path_decode(entry)
            math(EXPR count "${count} + 1")
            string(SUBSTRING "${entry}" ${skip} -1 name)
            set(${var}_${count} "${name}" PARENT_SCOPE)
            if(IS_DIRECTORY "${entry}" AND NOT IS_SYMLINK "${entry}")
                path_push(pending "${entry}")
            endif()
        endforeach()
    endwhile()
    set(${var}_count ${count} PARENT_SCOPE)
endfunction()

# next_line(TEXT_VAR LINE_VAR): LINE_VAR is the first line of the text in TEXT_VAR, without its
# line break, and TEXT_VAR keeps what follows; as text, never a list, so ; [ ] \ stay.
function(next_line text_var line_var)
    string(FIND "${${text_var}}" "\n" at)
    if(at EQUAL -1)
        set(${line_var} "${${text_var}}" PARENT_SCOPE)
        set(${text_var} "" PARENT_SCOPE)
    else()
        string(SUBSTRING "${${text_var}}" 0 ${at} line)
        math(EXPR at "${at} + 1")
        string(SUBSTRING "${${text_var}}" ${at} -1 rest)
        set(${line_var} "${line}" PARENT_SCOPE)
        set(${text_var} "${rest}" PARENT_SCOPE)
    endif()
endfunction()
