# Runs in an install, after the program is in place. strip keeps an ELF program's .comment, the
# compilers' notes of their versions, which tell a user nothing; the packages lose it, and an
# install with --strip loses it too. drawers_bindir, drawers_program_name and drawers_objcopy
# come from the install's settings file (install/rules.cmake).
if(NOT CMAKE_INSTALL_DO_STRIP OR drawers_objcopy STREQUAL "" OR drawers_objcopy MATCHES "-NOTFOUND$")
    return()
endif()
# The program named as CMake's own strip step names it, and passed over where that passes over
# it: a prefix of "/" is held as "", so a path made absolute from it would start in the folder
# the install runs in.
set(bindir "${drawers_bindir}")
if(NOT IS_ABSOLUTE "${bindir}")
    set(bindir "${CMAKE_INSTALL_PREFIX}/${bindir}")
endif()
set(program "$ENV{DESTDIR}${bindir}/${drawers_program_name}")
if(NOT EXISTS "${program}" OR IS_SYMLINK "${program}")
    return()
endif()
file(READ "${program}" magic LIMIT 4 HEX)
if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${drawers_objcopy}" --remove-section=.comment "${program}" COMMAND_ERROR_IS_FATAL ANY)
endif()
