# Runs in cpack, on the staged files before they are archived.

# Dates come from the source, never the clock, unless the builder sets SOURCE_DATE_EPOCH.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DRAWERS_SOURCE_DATE_EPOCH})
endif()

# Debian wants the man page and the changelog compressed; -n keeps the clock out of gzip.
find_program(GZIP gzip REQUIRED)
file(GLOB_RECURSE staged ${CPACK_TEMPORARY_DIRECTORY}/*)
list(FILTER staged INCLUDE REGEX "/(man/man1/drawers\\.1|doc/drawers/changelog)$")
foreach(file IN LISTS staged)
    execute_process(COMMAND ${GZIP} -n -9 -f ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
