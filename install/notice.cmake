# Runs in an install, after the program is in place. A statically linked program embeds its
# runtime libraries, and their notice goes beside LICENSE, as NOTICE. Which notice, if any,
# configure chose for the link (install/rules.cmake): drawers_notice, with drawers_docdir, in
# the install's settings file.
if(drawers_notice STREQUAL "")
    return()
endif()
cmake_path(ABSOLUTE_PATH drawers_docdir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE docdir)
file(INSTALL "${drawers_notice}" DESTINATION "${docdir}" RENAME NOTICE)
