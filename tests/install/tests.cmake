# Install and uninstall, each case into prefixes of its own with a record of its own.
set(install_cases plain round-trip after-cpack failed)
if(CMAKE_HOST_WIN32) # where a link needs a privilege that a user seldom has
    list(REMOVE_ITEM install_cases round-trip)
endif()
# A file the user may not remove: only where write bits hold for this user, as tried here.
set(probe ${CMAKE_CURRENT_BINARY_DIR}/write-bits)
file(REMOVE_RECURSE ${probe})
file(MAKE_DIRECTORY ${probe})
file(CHMOD ${probe} PERMISSIONS OWNER_READ OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E touch ${probe}/file RESULT_VARIABLE write_bits_hold OUTPUT_QUIET ERROR_QUIET)
file(CHMOD ${probe} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(REMOVE_RECURSE ${probe})
if(write_bits_hold)
    list(APPEND install_cases locked)
else()
    message(STATUS "Tests: left out install-locked: a folder's write bits do not hold for this user (root, or Windows)")
endif()
foreach(case IN LISTS install_cases)
    add_test(NAME install-${case}
        COMMAND ${CMAKE_COMMAND} -D case=${case} -D build=${PROJECT_BINARY_DIR} -D config=$<CONFIG> -D static=${static}
                -D suffix=${CMAKE_EXECUTABLE_SUFFIX} -D objdump=${CMAKE_OBJDUMP} -P ${CMAKE_CURRENT_LIST_DIR}/install-case.cmake
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/install-${case})
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/install-${case})
endforeach()

# dist, from a checkout: the maker's own git attributes change nothing in the tarball.
if(git_checkout)
    add_test(NAME dist-attributes
        COMMAND ${CMAKE_COMMAND} -D git=${GIT_EXECUTABLE} -D source=${PROJECT_SOURCE_DIR}
                -P ${CMAKE_CURRENT_LIST_DIR}/dist-attributes.cmake
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/dist-attributes)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/dist-attributes)
endif()
