# The source tarball is the commit: exactly its files, under one folder, sorted, dated by
# the commit and owned by root; the same from a clone under a folder named build, from an
# autocrlf clone and whatever the caller's GZIP; what is not committed is not packed, and
# named; and no tarball without git.
# dist(FROM INTO): dist on the checkout FROM, the tarball in INTO; dist_failed, and dist_said
# what it said.
function(dist from into)
    file(MAKE_DIRECTORY "${into}")
    run_command(dist ${CMAKE_COMMAND} "-Dgit=${git}" "-Dsource=${from}" -Dname=drawers "-Doutput_dir=${into}"
        -P "${source}/packaging/dist.cmake")
    set(dist_failed "${dist_failed}" PARENT_SCOPE)
    set(dist_said "${dist_said}" PARENT_SCOPE)
endfunction()
git_in("${source}" log -1 --format=%ct HEAD)
set(commit_date "${git_said}")
git_in("${source}" show HEAD:packaging/changelog)
string(REGEX MATCH "^[^ ]+ [(]([^)]+)[)]" head_version "${git_said}")
set(head_version "${CMAKE_MATCH_1}")
set(name drawers-${head_version}.tar.gz)

dist("${source}" "${work}/here")
if(dist_failed)
    fail("dist failed:\n${dist_said}")
endif()
set(tarball "${work}/here/${name}")
listing("${tarball}" entries)
files("${entries}" "drawers-${head_version}" got)
git_in("${source}" ls-tree -r --name-only HEAD)
string(REPLACE "\n" ";" want "${git_said}")
list(SORT want)
expect_list("the files in ${name}" "${want}" "${got}")
set(names)
set(wrong)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^[^ ]+ [^ ]+ [^ ]+ " "" entry_name "${entry}")
    list(APPEND names "${entry_name}")
    if(NOT entry MATCHES "^[^ ]+ (0|root) (0|root) ")
        list(APPEND wrong "${entry}")
    endif()
endforeach()
set(sorted "${names}")
list(SORT sorted)
expect_list("the entries of ${name}, in their order" "${sorted}" "${names}")
unpack("${tarball}" "${work}/unpacked")
glob_pattern("${work}/unpacked" pattern)
file(GLOB_RECURSE paths LIST_DIRECTORIES true "${pattern}/*")
foreach(path IN LISTS paths)
    file(TIMESTAMP "${path}" date "%s" UTC)
    if(NOT IS_SYMLINK "${path}" AND NOT date STREQUAL commit_date)
        list(APPEND wrong "${path} dated ${date}")
    endif()
endforeach()
if(wrong)
    list(JOIN wrong "\n  " wrong)
    fail("in ${name}, these are not root's or not dated by the commit (${commit_date}):\n  ${wrong}")
endif()

git_in("${work}" clone -q "${source}" "${work}/build/drawers")
dist("${work}/build/drawers" "${work}/build/drawers/out")
git_in("${work}" clone -q --config core.autocrlf=true "${source}" "${work}/crlf")
dist("${work}/crlf" "${work}/crlf/out")
foreach(other IN ITEMS build/drawers crlf)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${tarball}" "${work}/${other}/out/${name}"
        RESULT_VARIABLE differs)
    if(differs)
        fail("the tarball from a clone in ${other} differs from the checkout's")
    endif()
endforeach()

# The caller's GZIP, which gzip reads options from, changes no byte, and gzip has no word of it.
foreach(level IN ITEMS -1 -9)
    set(ENV{GZIP} ${level})
    dist("${source}" "${work}/gzip${level}")
    unset(ENV{GZIP})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${tarball}" "${work}/gzip${level}/${name}"
        RESULT_VARIABLE differs)
    if(dist_failed OR differs OR dist_said MATCHES "GZIP")
        fail("with GZIP=${level}, dist did not make the same ${name} without a word of GZIP:\n${dist_said}")
    endif()
endforeach()

# A version changed but not committed and a file that git does not track are left out, and
# dist names both; a file that .gitignore ignores, it does not.
file(READ "${work}/crlf/CMakeLists.txt" text)
string(REGEX REPLACE "\n    VERSION [0-9.]+" "\n    VERSION 99.0.0" text "${text}")
file(WRITE "${work}/crlf/CMakeLists.txt" "${text}")
file(WRITE "${work}/crlf/untracked-notes.txt" "not committed\n")
file(WRITE "${work}/crlf/build/ignored.txt" "ignored\n")
file(REMOVE "${work}/crlf/out/${name}")
dist("${work}/crlf" "${work}/crlf/out")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${tarball}" "${work}/crlf/out/${name}"
    RESULT_VARIABLE differs)
if(dist_failed OR differs OR EXISTS "${work}/crlf/out/drawers-99.0.0.tar.gz"
        OR NOT dist_said MATCHES "not committed" OR NOT dist_said MATCHES "CMakeLists[.]txt"
        OR NOT dist_said MATCHES "untracked-notes[.]txt" OR dist_said MATCHES "ignored[.]txt")
    fail("with a version changed and a file added, neither committed, dist did not make the commit's ${name} "
        "and name both, and only those:\n${dist_said}")
endif()

# Outside a checkout of its own, dist refuses, makes nothing and says why.
dist("${work}/unpacked/drawers-${head_version}" "${work}/unpacked/out")
glob_pattern("${work}/unpacked/out" pattern)
file(GLOB made "${pattern}/*.tar.gz*")
if(NOT dist_failed OR made OR NOT dist_said MATCHES "no source tarball|not a git")
    fail("dist, from the unpacked tarball, did not refuse and say why:\n${dist_said}")
endif()
message(STATUS "${name}: the commit's files, sorted, root's, dated by the commit, the same from any clone")
