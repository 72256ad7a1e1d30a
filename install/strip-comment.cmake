# Runs in an install, after the program is in place. strip keeps an ELF program's .comment, the
# compilers' notes of their versions, which tell a user nothing; the packages lose it, and an
# install with --strip loses it too. drawers_bindir, drawers_program_name and drawers_objcopy
# come from the install's settings file (install/rules.cmake).
if(NOT CMAKE_INSTALL_DO_STRIP OR drawers_objcopy STREQUAL "" OR drawers_objcopy MATCHES "-NOTFOUND$")
    return()
endif()
cmake_path(ABSOLUTE_PATH drawers_bindir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE bindir)
set(program "$ENV{DESTDIR}${bindir}/${drawers_program_name}")
file(READ "${program}" magic LIMIT 4 HEX)
if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${drawers_objcopy}" --remove-section=.comment "${program}" COMMAND_ERROR_IS_FATAL ANY)
endif()
