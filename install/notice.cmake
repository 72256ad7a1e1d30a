# Runs in an install, after the program is in place. A statically linked program embeds its
# runtime libraries, and their notice goes beside LICENSE, as NOTICE: read from the program
# itself, so that it follows what the link really did, whatever flags did it (a reading of the
# flags at configure misses -static in CXXFLAGS, --static, or MinGW-w64's own static runtime).
# A dynamic or Mach-O program, and one that MSVC built, embed nothing that needs a notice. The
# settings (drawers_*) are the install's settings file's.
file(READ "${drawers_program}" magic LIMIT 4 HEX)
if(magic STREQUAL "7f454c46")
    set(format ELF)
elseif(magic MATCHES "^4d5a" AND drawers_mingw)
    set(format PE)
else()
    return()
endif()
if(drawers_objdump STREQUAL "")
    message(WARNING "objdump was not found, so no NOTICE says what ${drawers_program} embeds")
    return()
endif()
execute_process(COMMAND "${drawers_objdump}" -p "${drawers_program}" OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
if(format STREQUAL ELF AND NOT headers MATCHES "\n  NEEDED ")
    set(notice notice-glibc.txt)
elseif(format STREQUAL PE AND NOT headers MATCHES "DLL Name: lib(stdc\\+\\+|gcc_s|winpthread)")
    set(notice notice-mingw-w64.txt)
else()
    return()
endif()
# As CMake's install writes the licence's destination, to which file(INSTALL) puts DESTDIR
# before: a prefix of "/" is held as "".
set(docdir "${drawers_docdir}")
if(NOT IS_ABSOLUTE "${docdir}")
    set(docdir "${CMAKE_INSTALL_PREFIX}/${docdir}")
endif()
file(INSTALL "${drawers_notices}/${notice}" DESTINATION "${docdir}" RENAME NOTICE)
