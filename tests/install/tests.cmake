# Install and uninstall, each case into prefixes of its own with a record of its own.
set(install_cases odd-name pattern-characters folders-there relative-destdir old-record outside-dots outside-absolute
    folder-where-a-file-was bracket-prefix bracket-destdir notfound-neighbour failed-second-install
    nothing-to-remove folder-out-of-prefix folder-line-break semicolon one-more-rule one-more-rule-first
    one-more-rule-component one-more-rule-directory cpack-staging trailing-dot
    relative-prefix-destdir root-prefix-destdir slash-destdir)
if(NOT CMAKE_HOST_WIN32) # which has no line breaks, control bytes or '\' in names, nor links for every user
    list(APPEND install_cases line-break backslash unit-separator outside-link
        dots-after-link dots-after-link-empty dots-after-link-destdir dots-after-missing folder-link-out
        folder-link-since one-more-rule-links)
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
        COMMAND ${CMAKE_COMMAND} -D case=${case} -D build=${PROJECT_BINARY_DIR} -D source=${PROJECT_SOURCE_DIR}
                -D config=$<CONFIG> -P ${CMAKE_CURRENT_LIST_DIR}/install-case.cmake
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
