# dist packs the commit as its own .gitattributes says, whatever the maker's git says: a global
# attributes file that leaves out *.md changes nothing, and an info/attributes that would leave
# out LICENSE is refused, with no tarball made.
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
file(WRITE "${work}/clone/.git/info/attributes" "LICENSE export-ignore\n")
execute_process(COMMAND ${dist} RESULT_VARIABLE failed ERROR_VARIABLE said OUTPUT_VARIABLE said)
file(GLOB made "${work}/out/*.tar.gz*")
string(REGEX REPLACE "[ \n]+" " " said "${said}")
if(NOT failed OR made OR NOT said MATCHES "info/attributes sets export attributes")
    message(FATAL_ERROR "dist did not refuse an info/attributes that leaves LICENSE out (made: ${made}):\n${said}")
endif()
