# Runs in an install, once the program is in place, with the drawers_* values that
# install/rules.cmake sets before it. An ELF program installed with --strip loses its .comment,
# the compilers' notes of their versions, as the packages' does. A statically linked program
# embeds its runtime libraries, whose notice goes beside the licence, as NOTICE: read from the
# program itself, so that it follows what the link really did, whatever flags did it. A dynamic
# or Mach-O program, and one that MSVC built, embed nothing that needs a notice.
# The folders as CMake's install names them: a prefix of "/" is held as "".
foreach(dir IN ITEMS BINDIR DOCDIR)
    set(${dir} "${drawers_CMAKE_INSTALL_${dir}}")
    if(NOT IS_ABSOLUTE "${${dir}}")
        set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
    endif()
endforeach()
set(program "$ENV{DESTDIR}${BINDIR}/${drawers_program_name}")
file(READ "${program}" magic LIMIT 4 HEX)
if(magic STREQUAL "7f454c46")
    set(notice notice-glibc.txt)
    if(CMAKE_INSTALL_DO_STRIP AND NOT drawers_CMAKE_OBJCOPY MATCHES "^(.*-NOTFOUND)?$")
        execute_process(COMMAND "${drawers_CMAKE_OBJCOPY}" --remove-section=.comment "${program}"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
elseif(magic MATCHES "^4d5a" AND drawers_MINGW)
    set(notice notice-mingw-w64.txt)
else()
    return()
endif()
if(drawers_CMAKE_OBJDUMP MATCHES "^(.*-NOTFOUND)?$")
    message(WARNING "objdump was not found, so no NOTICE says what ${program} embeds")
    return()
endif()
execute_process(COMMAND "${drawers_CMAKE_OBJDUMP}" -p "${program}" OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
if(headers MATCHES "\n  NEEDED |DLL Name: lib(stdc\\+\\+|gcc_s|winpthread)")
    return()
endif()
file(INSTALL "${drawers_notices}/${notice}" DESTINATION "${DOCDIR}" RENAME NOTICE)
