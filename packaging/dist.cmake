# The dist target: the source tarball NAME-VERSION.tar.gz of the commit checked out, the files
# git tracks at HEAD under one top folder, sorted, each dated by the commit and owned by root.
# Its version is HEAD's, read from HEAD's changelog, and its bytes do not depend on the maker's
# git settings, attributes or version: only the tree's own .gitattributes counts. Changes not committed are left out, with a warning that names them.
# Only a checkout of this very source folder will do: a tarball unpacked inside another
# repository must not pack that one.
# Usage: cmake -D git=GIT -D source=DIR -D name=NAME -D output_dir=DIR -P dist.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/changelog.cmake)
if(NOT git)
    message(FATAL_ERROR "dist: git is needed to make the source tarball, and was not found")
endif()
function(run_git out)
    execute_process(COMMAND ${git} ${ARGN} WORKING_DIRECTORY ${source}
        OUTPUT_VARIABLE output ERROR_VARIABLE error RESULT_VARIABLE failed)
    if(failed)
        if(partial)
            file(REMOVE "${partial}")
        endif()
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "dist: git ${command} failed, so no source tarball was made; git said:\n${error}")
    endif()
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

run_git(top rev-parse --show-toplevel)
string(STRIP "${top}" top)
file(REAL_PATH "${top}" top)
file(REAL_PATH "${source}" source)
if(NOT top STREQUAL source)
    message(FATAL_ERROR "dist: ${source} is not a git checkout of its own (it lies in ${top}); "
        "the source tarball is made from one")
endif()

# The maker's own attributes could leave files out (export-ignore) or change them
# (export-subst): the global and system files are turned off below, and the repository's own,
# which no setting turns off, is refused where it says anything of export.
run_git(info_attributes rev-parse --git-path info/attributes)
string(STRIP "${info_attributes}" info_attributes)
cmake_path(ABSOLUTE_PATH info_attributes BASE_DIRECTORY "${source}")
if(EXISTS "${info_attributes}")
    file(STRINGS "${info_attributes}" exports REGEX "export-")
    if(exports)
        list(JOIN exports "\n  " exports)
        message(FATAL_ERROR "dist: ${info_attributes} sets export attributes, which would change what the "
            "tarball holds; no source tarball was made. Move them to .gitattributes, or remove them:\n  ${exports}")
    endif()
endif()
set(ENV{GIT_ATTR_NOSYSTEM} 1)
file(WRITE ${output_dir}/dist-no-attributes "")

run_git(changes status --porcelain --untracked-files=no)
if(changes)
    message(WARNING "dist: these changes are not committed, and the tarball leaves them out:\n${changes}")
endif()
run_git(changelog show HEAD:packaging/changelog)
file(WRITE ${output_dir}/dist-changelog "${changelog}")
read_changelog(${output_dir}/dist-changelog)
file(REMOVE ${output_dir}/dist-changelog)

# Written to a file of its own and renamed, so that a failure leaves no tarball.
set(output ${output_dir}/${name}-${changelog_version}.tar.gz)
set(partial ${output}.part)
run_git(ignored -c core.autocrlf=false -c core.eol=lf -c tar.umask=0022 -c "tar.tar.gz.command=gzip -cn"
    -c core.attributesFile=${output_dir}/dist-no-attributes archive --format=tar.gz --prefix=${name}-${changelog_version}/ --output=${partial} HEAD)
file(RENAME ${partial} ${output})
file(REMOVE ${output_dir}/dist-no-attributes)
message(STATUS "Made ${output}")
