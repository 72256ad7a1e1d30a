# The documents' own checks: the README's sample and the man page's example are the program's
# output, what the two say of its size is what the golden files hold, and the files and folders
# they name are those that tests/install/installed-files.txt lists. They read files only,
# so a native build runs them, where bash, awk and diff are; a failure shows what differs.
if(BASH AND NOT CMAKE_CROSSCOMPILING)
    foreach(test IN ITEMS readme-sample man-page-example documents-shape installed-files)
        add_test(NAME ${test} COMMAND ${BASH} ${CMAKE_CURRENT_LIST_DIR}/check ${test} ${PROJECT_SOURCE_DIR})
        set_tests_properties(${test} PROPERTIES LABELS documents TIMEOUT 60)
    endforeach()
endif()
