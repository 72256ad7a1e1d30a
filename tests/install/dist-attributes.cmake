# dist packs the commit as its own .gitattributes says, whatever the maker's git says: a global
# attributes file that leaves out *.md changes nothing, and an info/attributes that sets
# anything (leaves out LICENSE, or makes every line end in CR LF) is refused, with no tarball made.
# Usage: cmake -D git=GIT -D source=SOURCE-FOLDER -P dist-attributes.cmake
# It works in ./dist-attributes.work, which it empties first.
cmake_minimum_required(VERSION 3.25)
set(work "${CMAKE_CURRENT_BINARY_DIR}/dist-attributes.work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}/out")
execute_process(COMMAND "${git}" clone -q "${source}" "${work}/clone" COMMAND_ERROR_IS_FATAL ANY)

file(WRITE "${work}/attributes" "*.md export-ignore\n")
file(WRITE "${work}/gitconfig" "[core]\n\tattributesFile = ${work}/attributes\n")
set(ENV{GIT_CONFIG_GLOBAL} "${work}/gitconfig")
set(dist "${CMAKE_COMMAND}" -D "git=${git}" -D "source=${work}/clone" -D name=drawers -D "output_dir=${work}/out"
    -P "${source}/packaging/dist.cmake")
execute_process(COMMAND ${dist} RESULT_VARIABLE failed ERROR_VARIABLE said OUTPUT_VARIABLE said)
if(failed)
    message(FATAL_ERROR "dist failed:\n${said}")
endif()
# By its name alone: in the C locale, cmake -E tar lists nothing, and says nothing, when the
# archive's path is not ASCII.
file(GLOB tarball RELATIVE "${work}/out" "${work}/out/*.tar.gz")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${tarball}" WORKING_DIRECTORY "${work}/out"
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
if(NOT listing MATCHES "/README.md\n")
    message(FATAL_ERROR "the maker's global attributes left README.md out of the tarball:\n${listing}")
endif()

file(REMOVE "${work}/out/${tarball}")
# The repository's own attributes, which no setting turns off, are refused wherever they set
# anything, naming the line: what info/attributes holds|the refusal
set(refused
    "LICENSE export-ignore\n|/info/attributes:1: LICENSE export-ignore\n"
    "# the maker's\n\n* text eol=crlf\n|/info/attributes:3: [*] text eol=crlf\n")
foreach(row IN LISTS refused)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 text)
    list(GET row 1 verdict)
    file(WRITE "${work}/clone/.git/info/attributes" "${text}")
    execute_process(COMMAND ${dist} RESULT_VARIABLE failed ERROR_VARIABLE said OUTPUT_VARIABLE said)
    file(GLOB made "${work}/out/*.tar.gz*")
    if(failed EQUAL 0 OR NOT made STREQUAL "" OR NOT said MATCHES "${verdict}")
        message(FATAL_ERROR "dist did not refuse, naming the line, an info/attributes of\n${text}(made: ${made}):\n${said}")
    endif()
endforeach()
