# The dist target: the source tarball NAME-VERSION.tar.gz of the commit checked out, the files
# git tracks at HEAD under one top folder, sorted, each dated by the commit and owned by root.
# Its version is HEAD's, read from HEAD's changelog, and its bytes do not depend on the maker's
# git settings, attributes or version: only the tree's own .gitattributes counts, and dist
# refuses to run while the repository's info/attributes sets anything. What is not committed,
# changes and files git does not track (but not those .gitignore ignores), is left out, with a
# warning that names it.
# Only a checkout of this very source folder will do: a tarball unpacked inside another
# repository must not pack that one.
# Usage: cmake -D git=GIT -D source=DIR -D name=NAME -D output_dir=DIR -P dist.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/changelog.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/script-helpers.cmake)
if("${git}" STREQUAL "" OR "${git}" MATCHES "-NOTFOUND$")
    message(FATAL_ERROR "dist: git is needed to make the source tarball, and was not found")
endif()
# run_git(VAR ARGUMENT...): VAR is what git, run in the source folder, wrote; a failure stops.
function(run_git out)
    run_command(git IN "${source}" "${git}" ${ARGN})
    list(JOIN ARGN " " command)
    git_failed("${command}")
    set(${out} "${git_out}" PARENT_SCOPE)
endfunction()
# git_failed(COMMAND): after a git command, which left git_failed and git_err.
function(git_failed command)
    if(NOT git_failed EQUAL 0)
        if(NOT partial STREQUAL "")
            file(REMOVE "${partial}")
        endif()
        message(FATAL_ERROR "dist: git ${command} failed, so no source tarball was made; git said:\n${git_err}")
    endif()
endfunction()
set(partial "")

run_git(top rev-parse --show-toplevel)
string(STRIP "${top}" top)
file(REAL_PATH "${top}" top)
file(REAL_PATH "${source}" source)
if(NOT top STREQUAL source)
    message(FATAL_ERROR "dist: ${source} is not a git checkout of its own (it lies in ${top}); "
        "the source tarball is made from one")
endif()

# The maker's own attributes could leave files out (export-ignore), change them (export-subst)
# or their bytes (text, eol, filter, working-tree-encoding): the global and system files are
# turned off below, and the repository's own, which no setting turns off, is refused where it
# sets anything.
run_git(info_attributes rev-parse --git-path info/attributes)
string(STRIP "${info_attributes}" info_attributes)
cmake_path(ABSOLUTE_PATH info_attributes BASE_DIRECTORY "${source}")
if(EXISTS "${info_attributes}")
    file(READ "${info_attributes}" text)
    set(number 0)
    set(refused "")
    while(NOT text STREQUAL "")
        next_line(text line)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ \t\r]*(#|$)")
            string(APPEND refused "\n${info_attributes}:${number}: ${line}")
        endif()
    endwhile()
    if(NOT refused STREQUAL "")
        message(NOTICE "dist: the repository's own attributes, which would change what the tarball holds:${refused}")
        message(FATAL_ERROR "dist: ${info_attributes} sets attributes, so no source tarball was made; only the "
            "tree's own .gitattributes may say what goes in it. Move them there, or remove them.")
    endif()
endif()
set(ENV{GIT_ATTR_NOSYSTEM} 1)
set(no_attributes "${output_dir}/dist-no-attributes")
file(WRITE "${no_attributes}" "")

run_git(changes status --porcelain --untracked-files=normal)
if(NOT changes STREQUAL "")
    string(REGEX REPLACE "\n$" "" changes "${changes}")
    string(REPLACE "\n" "\n  " changes "  ${changes}") # indented, so that the lines are kept
    message(WARNING "dist: left out, not committed (changed, or not tracked by git):\n${changes}")
endif()
run_git(changelog show HEAD:packaging/changelog)
file(WRITE "${output_dir}/dist-changelog" "${changelog}")
read_changelog("${output_dir}/dist-changelog")
file(REMOVE "${output_dir}/dist-changelog")

# Written to a file of its own and renamed, so that a failure leaves no tarball. gzip takes
# options from the caller's GZIP, which would change the bytes (and it warns of that).
unset(ENV{GZIP})
set(output "${output_dir}/${name}-${changelog_version}.tar.gz")
set(partial "${output}.part")
run_command(git IN "${source}" "${git}" -c core.autocrlf=false -c core.eol=lf -c tar.umask=0022
    -c "tar.tar.gz.command=gzip -cn" -c "core.attributesFile=${no_attributes}" archive --format=tar.gz
    --prefix=${name}-${changelog_version}/ "--output=${partial}" HEAD)
git_failed(archive)
if(NOT git_err STREQUAL "")
    message(WARNING "dist: git archive said:\n${git_err}")
endif()
file(RENAME "${partial}" "${output}")
file(REMOVE "${no_attributes}")
message(STATUS "Made ${output}")
