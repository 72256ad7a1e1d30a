# The dist target: the files git tracks at HEAD, under one top folder, sorted, each dated by
# the commit and owned by root, so two runs give the same bytes. Only a checkout of this very
# source folder will do: a tarball unpacked inside another repository must not pack that one.
if(NOT git)
    message(FATAL_ERROR "dist: git is needed to make the source package, and was not found")
endif()
execute_process(COMMAND ${git} rev-parse --show-toplevel WORKING_DIRECTORY ${source}
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
file(REAL_PATH "${source}" source)
if(NOT failed)
    file(REAL_PATH "${top}" top)
endif()
if(failed OR NOT top STREQUAL source)
    message(FATAL_ERROR "dist: ${source} is not a git checkout; the source package is made from one")
endif()
execute_process(COMMAND ${git} -c tar.umask=0022 archive --format=tar.gz --prefix=${prefix} --output=${output}.part HEAD
    WORKING_DIRECTORY ${source} RESULT_VARIABLE failed)
if(failed)
    file(REMOVE ${output}.part)
    message(FATAL_ERROR "dist: git archive failed, and no source package was made")
endif()
file(RENAME ${output}.part ${output})
