# Runs in cpack, once for each package, on the files it has staged and before it packs them.

# Dates come from the source, never the clock, unless the builder sets SOURCE_DATE_EPOCH.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DRAWERS_SOURCE_DATE_EPOCH})
endif()

set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(docdir "${root}/${CPACK_DRAWERS_DOCDIR}")
find_program(GZIP gzip REQUIRED)
function(compress file) # -n keeps the clock out of gzip
    execute_process(COMMAND ${GZIP} -n -9 -f ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

compress("${root}/${CPACK_DRAWERS_MANDIR}/man1/drawers.1")
if(NOT CPACK_GENERATOR STREQUAL DEB)
    return()
endif()

# Debian's own files. Its copyright file carries the licence, so the plain copy goes.
file(REMOVE "${docdir}/LICENSE")
configure_file("${CPACK_DRAWERS_PACKAGING_DIR}/changelog" "${docdir}/changelog" COPYONLY)
compress("${docdir}/changelog")

# What the packages say of the linking is read from the program that was built: one with no
# shared libraries to load embeds the C library and the C++ runtime.
execute_process(COMMAND ${CPACK_DRAWERS_OBJDUMP} -p "${root}/${CPACK_DRAWERS_BINDIR}/drawers"
    OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
file(READ "${CPACK_DRAWERS_PACKAGING_DIR}/copyright" copyright)
if(NOT headers MATCHES "\n  NEEDED ")
    file(READ "${CPACK_DRAWERS_PACKAGING_DIR}/copyright-static" embedded)
    string(APPEND copyright "\n${embedded}")
    string(APPEND CPACK_PACKAGE_DESCRIPTION "\n.\n${CPACK_DRAWERS_STATIC_DESCRIPTION}")
    configure_file("${CPACK_DRAWERS_PACKAGING_DIR}/lintian-overrides"
        "${CPACK_TEMPORARY_DIRECTORY}/usr/share/lintian/overrides/drawers" COPYONLY)
endif()
file(WRITE "${docdir}/copyright" "${copyright}")
