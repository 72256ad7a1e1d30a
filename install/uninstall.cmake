# The uninstall target: removes the files that the record of the last install from this build
# folder names, and nothing else, never a folder. A file no longer there is passed over. After
# an install that did not finish, the record names nothing it placed: nothing is removed. A file
# that cannot be removed fails the uninstall once the rest is done, and the record is kept for
# another try. The record is read as lines, never as a list, so that [ ] and ; stay in a name.
# Usage: cmake -D record=FILE -P uninstall.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/paths.cmake) # next_line
if(NOT EXISTS "${record}")
    message(STATUS "uninstall: nothing left to remove: no install from this build folder is recorded")
    return()
endif()
file(READ "${record}" text)
if(text STREQUAL "unfinished\n")
    message(FATAL_ERROR "uninstall: the last install from this build folder did not finish, so what it "
        "placed is not known; nothing was removed. Run that install again to its end, then the uninstall.")
endif()
set(removed 0)
set(stuck "")
while(NOT text STREQUAL "")
    next_line(text file)
    # A line that is no absolute path is the rest of a name with a line break, which CMake's list
    # can hold and the record cannot: not looked for from the build folder.
    if(NOT IS_ABSOLUTE "${file}" OR (NOT EXISTS "${file}" AND NOT IS_SYMLINK "${file}"))
        continue()
    endif()
    # file(REMOVE) removes no folder, and says nothing when it cannot remove a file.
    file(REMOVE "${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
        string(APPEND stuck "\n  ${file}")
    else()
        message(STATUS "Removed: ${file}")
        math(EXPR removed "${removed} + 1")
    endif()
endwhile()
if(NOT stuck STREQUAL "")
    message(FATAL_ERROR "uninstall: could not remove these (the record, ${record}, is kept for another try):${stuck}")
endif()
if(removed EQUAL 0)
    message(STATUS "uninstall: nothing left to remove")
endif()
file(REMOVE "${record}")
