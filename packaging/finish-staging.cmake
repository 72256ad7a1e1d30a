# Runs in cpack, once for each package, on the files it has staged and before it packs them:
# the man page compressed, the modes set, and for the .deb Debian's own files.

set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(docdir "${root}/${CPACK_DRAWERS_DOCDIR}")
find_program(GZIP gzip)
unset(ENV{GZIP}) # whose options gzip would take, changing the bytes
function(compress file) # -n keeps the clock out of gzip
    execute_process(COMMAND ${GZIP} -n -9 -f "${file}" COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(GZIP)
    compress("${root}/${CPACK_DRAWERS_MANDIR}/man1/drawers.1")
else()
    message(STATUS "The man page is packed uncompressed: gzip was not found")
endif()
# The compilers' notes of their versions, in an ELF program's .comment, tell a user nothing.
set(program "${root}/${CPACK_DRAWERS_PROGRAM}")
if(CPACK_DRAWERS_OBJCOPY AND EXISTS "${program}")
    file(READ "${program}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND "${CPACK_DRAWERS_OBJCOPY}" --remove-section=.comment "${program}"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endif()

# Modes as a umask of 022 gives them, whatever the builder's: the program rwxr-xr-x, every other
# file rw-r--r--; a .zip, and a .tar.gz left as cpack makes it, are packed with these.
set(read OWNER_READ GROUP_READ WORLD_READ)
set(run OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
file(CHMOD_RECURSE "${CPACK_TEMPORARY_DIRECTORY}" FILE_PERMISSIONS ${read} OWNER_WRITE
    DIRECTORY_PERMISSIONS ${read} OWNER_WRITE ${run})
if(EXISTS "${program}")
    file(CHMOD "${program}" PERMISSIONS ${read} OWNER_WRITE ${run})
endif()

if(NOT CPACK_GENERATOR STREQUAL DEB)
    return()
endif()

# Debian's own files. Its copyright file carries the licence, and the notice of what the
# program embeds where the builder's own flags link it statically, so the plain copies go.
file(READ "${CPACK_DRAWERS_PACKAGING_DIR}/copyright" copyright)
if(EXISTS "${docdir}/NOTICE")
    file(READ "${CPACK_DRAWERS_PACKAGING_DIR}/copyright-static" embedded)
    string(APPEND copyright "\n${embedded}")
    string(APPEND CPACK_PACKAGE_DESCRIPTION "\n.\n${CPACK_DRAWERS_STATIC_DESCRIPTION}")
endif()
file(REMOVE "${docdir}/LICENSE" "${docdir}/NOTICE")
file(WRITE "${docdir}/copyright" "${copyright}")
configure_file("${CPACK_DRAWERS_PACKAGING_DIR}/changelog" "${docdir}/changelog" COPYONLY)
compress("${docdir}/changelog")
