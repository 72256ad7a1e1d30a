# Runs in cpack, once for each package, after it is made: packs it again so that two builds
# give the same bytes. cpack's .tar.gz follows the directory order of the file system, and its
# .deb counts the size of directories in Installed-Size, which differs between file systems.
# each-package.cmake has set SOURCE_DATE_EPOCH. A link in the staging folder is never followed.
cmake_policy(SET CMP0009 NEW)
if(CPACK_GENERATOR STREQUAL TGZ)
    # Only GNU tar sorts its entries and sets their owner and date; elsewhere the archive stays
    # as cpack made it, which is whole but may differ in its order.
    find_program(TAR NAMES gtar tar)
    find_program(GZIP gzip)
    if(TAR)
        execute_process(COMMAND ${TAR} --version OUTPUT_VARIABLE tar_version ERROR_QUIET)
    endif()
    if(NOT (tar_version MATCHES "GNU tar" AND GZIP))
        cmake_path(GET CPACK_PACKAGE_FILES FILENAME package)
        message(STATUS "${package} is left as cpack made it, its entries unsorted: repacking needs GNU tar and gzip")
        return()
    endif()
elseif(CPACK_GENERATOR STREQUAL DEB)
    find_program(CHMOD chmod REQUIRED)
    find_program(TOUCH touch REQUIRED)
else()
    return()
endif()

set(date $ENV{SOURCE_DATE_EPOCH})
cmake_path(GET CPACK_TEMPORARY_DIRECTORY PARENT_PATH staging)
set(tree "${staging}/repack")
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/script-helpers.cmake)
set(failing "repacking ${CPACK_PACKAGE_FILES}")
glob_pattern("${tree}" tree_pattern)
file(REMOVE_RECURSE "${tree}")

if(CPACK_GENERATOR STREQUAL TGZ)
    # With the modes that finish-staging.cmake set, which the copy keeps.
    file(COPY "${CPACK_TEMPORARY_DIRECTORY}" DESTINATION "${tree}")
    cmake_path(GET CPACK_TEMPORARY_DIRECTORY FILENAME top)
else()
    run_command(step STOP ${CPACK_DRAWERS_DPKG_DEB} --raw-extract "${CPACK_PACKAGE_FILES}" "${tree}")
    # CPack's .deb generator globs its staging folder, and packs nothing from a path that a
    # glob reads as a pattern: a failure, not an empty package.
    file(GLOB_RECURSE packed RELATIVE "${tree}" "${tree_pattern}/*")
    list(FILTER packed EXCLUDE REGEX "^DEBIAN/")
    if(packed STREQUAL "")
        file(REMOVE "${CPACK_PACKAGE_FILES}")
        message(FATAL_ERROR "cpack made an empty .deb, as it does where the build folder's path has [, ], * or ?; "
            "build in another folder")
    endif()
    # Modes as finish-staging.cmake set them, which the extraction has put under the
    # builder's umask.
    run_command(step STOP ${CHMOD} -R u=rwX,go=rX "${tree}")
endif()

if(CPACK_GENERATOR STREQUAL TGZ)
    run_command(step STOP ${TAR} --sort=name --format=gnu --owner=0 --group=0 --numeric-owner --mtime=@${date}
        -C "${tree}" -cf "${staging}/repack.tar" ${top})
    # Written beside the package and renamed over it, so that a failure leaves cpack's own.
    execute_process(COMMAND ${GZIP} -n -9 -c "${staging}/repack.tar"
        OUTPUT_FILE "${staging}/repack.tar.gz" COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME "${staging}/repack.tar.gz" "${CPACK_PACKAGE_FILES}")
else()
    # As dpkg-gencontrol counts: each file in KiB, rounded up, and 1 for each other entry.
    file(GLOB_RECURSE entries RELATIVE "${tree}" LIST_DIRECTORIES true "${tree_pattern}/*")
    list(FILTER entries EXCLUDE REGEX "^DEBIAN(/|$)")
    set(kib 0)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY "${tree}/${entry}")
            math(EXPR kib "${kib} + 1")
        else()
            file(SIZE "${tree}/${entry}" bytes)
            math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
        endif()
    endforeach()
    file(READ "${tree}/DEBIAN/control" control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
    # A cross build's dependencies come from the cross toolchain's shlibs, which qualify each
    # package with its architecture (libc6:s390x); the package depends on the plain names.
    string(REGEX MATCH "\nDepends: [^\n]*" depends "${control}")
    string(REGEX REPLACE ":${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}( |,|$)" "\\1" plain "${depends}")
    string(REPLACE "${depends}" "${plain}" control "${control}")
    file(WRITE "${tree}/DEBIAN/control" "${control}")
    # dpkg-deb only lowers a date later than SOURCE_DATE_EPOCH to it, so every entry is given
    # the date first: a release dated ahead of the clock would otherwise carry the clock.
    # By names relative to the tree, the package's own, which no path of the builder's splits.
    file(GLOB_RECURSE all RELATIVE "${tree}" LIST_DIRECTORIES true "${tree_pattern}/*")
    execute_process(COMMAND ${TOUCH} -h -d @${date} . ${all} WORKING_DIRECTORY "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    run_command(step STOP ${CPACK_DRAWERS_DPKG_DEB} --root-owner-group -Zgzip --build "${tree}" "${staging}/repack.deb")
    file(RENAME "${staging}/repack.deb" "${CPACK_PACKAGE_FILES}")
endif()
