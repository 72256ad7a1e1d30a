# Runs one release check, checks/NAME.cmake, with the helpers they share (helpers.cmake). Each
# check works in ./release-check.work, which is emptied first, and makes what it needs there;
# it fails saying what it found. tests.cmake registers each as the test release-NAME.
# Usage: cmake -D check=NAME -D settings=FILE [-D config=CONFIG] -P run-check.cmake
# FILE is tests/release-settings.cmake in the build folder, written by configure.
cmake_minimum_required(VERSION 3.25)
set(check_file "${CMAKE_CURRENT_LIST_DIR}/checks/${check}.cmake")
if(NOT EXISTS "${check_file}")
    message(FATAL_ERROR "no such check: ${check}")
endif()
include("${settings}")
include("${CMAKE_CURRENT_LIST_DIR}/helpers.cmake")
set(failing "${check}")
if(NOT config)
    set(config Release)
endif()
set(work "${CMAKE_CURRENT_BINARY_DIR}/release-check.work")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
# A packager's settings would change what is checked.
unset(ENV{SOURCE_DATE_EPOCH})
unset(ENV{DESTDIR})
unset(ENV{CXXFLAGS})
unset(ENV{LDFLAGS})
unset(ENV{CMAKE_GENERATOR})
set(program_name drawers${executable_suffix})

include("${check_file}")
