# Read by cpack for each package before it installs into its staging folder: what it installs,
# and the dates. Dates come from the source, never the clock, unless the builder sets
# SOURCE_DATE_EPOCH. The tools it runs read it too (strip dates a Windows program by it), and so
# do the scripts that finish and repack the package.

# The .deb's components, where it carries a program of its own (packaging/debian.cmake), each
# installed into its one staging folder; the archives get what a plain install puts in place.
if(CPACK_GENERATOR STREQUAL DEB AND CPACK_DRAWERS_DEB_COMPONENTS)
    list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 1 project)
    set(CPACK_INSTALL_CMAKE_PROJECTS)
    foreach(component IN LISTS CPACK_DRAWERS_DEB_COMPONENTS)
        list(APPEND CPACK_INSTALL_CMAKE_PROJECTS ${project} ${component} /)
    endforeach()
endif()
# Checked here, before the first package is made, so that a date that is not one leaves none.
include(${CMAKE_CURRENT_LIST_DIR}/epoch.cmake)
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DRAWERS_SOURCE_DATE_EPOCH})
else()
    check_epoch("$ENV{SOURCE_DATE_EPOCH}" cpack)
endif()
# The .deb takes its dates from the staged files, and a file system keeps only the dates it can
# hold (ext4 none after 2446): tried on a file beside the staging folder, before any package.
if(DEFINED CPACK_DRAWERS_DPKG_DEB)
    find_program(TOUCH touch REQUIRED)
    set(probe "${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/date-probe")
    file(MAKE_DIRECTORY "${probe}")
    execute_process(COMMAND ${TOUCH} -d @$ENV{SOURCE_DATE_EPOCH} "${probe}" COMMAND_ERROR_IS_FATAL ANY)
    file(TIMESTAMP "${probe}" kept "%s" UTC)
    file(REMOVE_RECURSE "${probe}")
    if(NOT kept STREQUAL "$ENV{SOURCE_DATE_EPOCH}")
        message(FATAL_ERROR "cpack: the file system of ${CPACK_PACKAGE_DIRECTORY} cannot hold the date "
            "SOURCE_DATE_EPOCH=$ENV{SOURCE_DATE_EPOCH}, and keeps ${kept} instead, so the .deb could not be dated "
            "by it; package on another file system, or take an earlier date")
    endif()
endif()
# A .zip holds each date as a local time, of the time zone cpack runs in, from 1980 to 2107.
if(CPACK_GENERATOR STREQUAL ZIP)
    set(ENV{TZ} UTC)
    if($ENV{SOURCE_DATE_EPOCH} LESS 315532800 OR $ENV{SOURCE_DATE_EPOCH} GREATER 4354819199)
        message(FATAL_ERROR "cpack: a .zip cannot hold the date SOURCE_DATE_EPOCH=$ENV{SOURCE_DATE_EPOCH}: its dates "
            "run from 1980 to 2107 (315532800 to 4354819199)")
    endif()
endif()
