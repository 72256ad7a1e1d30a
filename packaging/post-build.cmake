# Runs in cpack, once for each package, after it is made: packs it again with tools that sort
# their entries, because cpack's .tar.gz follows the directory order of the file system, and
# its .deb counts the size of directories in Installed-Size, which differs between file systems.
# The pre-build script has set SOURCE_DATE_EPOCH.
set(date $ENV{SOURCE_DATE_EPOCH})
cmake_path(GET CPACK_TEMPORARY_DIRECTORY PARENT_PATH staging)
set(tree "${staging}/repack")
file(REMOVE_RECURSE "${tree}")
function(run)
    execute_process(COMMAND ${ARGV} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(CPACK_GENERATOR STREQUAL TGZ)
    file(COPY "${CPACK_TEMPORARY_DIRECTORY}" DESTINATION "${tree}")
    cmake_path(GET CPACK_TEMPORARY_DIRECTORY FILENAME top)
elseif(CPACK_GENERATOR STREQUAL DEB)
    find_program(DPKG_DEB dpkg-deb REQUIRED)
    run(${DPKG_DEB} --raw-extract "${CPACK_PACKAGE_FILES}" "${tree}")
endif()

# Modes as a umask of 022 gives them, whatever the builder's.
find_program(CHMOD chmod REQUIRED)
run(${CHMOD} -R u=rwX,go=rX "${tree}")

if(CPACK_GENERATOR STREQUAL TGZ)
    find_program(TAR NAMES gtar tar REQUIRED)
    run(${TAR} --sort=name --format=gnu --owner=0 --group=0 --numeric-owner --mtime=@${date}
        -C "${tree}" -cf "${staging}/repack.tar" ${top})
    find_program(GZIP gzip REQUIRED)
    execute_process(COMMAND ${GZIP} -n -9 -c "${staging}/repack.tar"
        OUTPUT_FILE "${CPACK_PACKAGE_FILES}" COMMAND_ERROR_IS_FATAL ANY)
elseif(CPACK_GENERATOR STREQUAL DEB)
    # As dpkg-gencontrol counts: each file in KiB, rounded up, and 1 for each other entry.
    file(GLOB_RECURSE entries RELATIVE "${tree}" LIST_DIRECTORIES true "${tree}/*")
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
    file(WRITE "${tree}/DEBIAN/control" "${control}")
    run(${DPKG_DEB} --root-owner-group -Zgzip --build "${tree}" "${CPACK_PACKAGE_FILES}")
endif()
