# Read by cpack for each package before it installs into its staging folder: dates come from
# the source, never the clock, unless the builder sets SOURCE_DATE_EPOCH. The tools it runs
# read it too (strip dates a Windows program by it), and so do the scripts that finish and
# repack the package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_DRAWERS_SOURCE_DATE_EPOCH})
endif()
# A .zip holds each date as a local time, of the time zone cpack runs in.
if(CPACK_GENERATOR STREQUAL ZIP)
    set(ENV{TZ} UTC)
endif()
