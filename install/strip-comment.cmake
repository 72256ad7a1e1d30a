# Runs in an install, after the program is in place. strip keeps an ELF program's .comment, the
# compilers' notes of their versions, which tell a user nothing; the packages lose it, and an
# install with --strip loses it too.
if(NOT CMAKE_INSTALL_DO_STRIP OR objcopy STREQUAL "" OR objcopy MATCHES "-NOTFOUND$")
    return()
endif()
cmake_path(ABSOLUTE_PATH bindir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
set(program "$ENV{DESTDIR}${bindir}/${program_name}")
file(READ "${program}" magic LIMIT 4 HEX)
if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${objcopy}" --remove-section=.comment "${program}" COMMAND_ERROR_IS_FATAL ANY)
endif()
