# The release tests: what the packages, the packaged program, the builds and the source tarball
# must be. The release presets turn them on (DRAWERS_RELEASE_TESTS); a distribution's build and
# distcheck's own do not. The test release-NAME is the check checks/NAME.cmake, which
# run-check.cmake runs in a folder of its own; a new check is a file there and a line below.
# Those that need git run only in a checkout, and those that build whole trees are labelled heavy.
include(CheckLinkerFlag)
find_program(DRAWERS_GZIP gzip)
find_program(DRAWERS_STRACE strace)
find_program(DRAWERS_DPKG_PARSECHANGELOG dpkg-parsechangelog)
mark_as_advanced(DRAWERS_GZIP DRAWERS_STRACE DRAWERS_DPKG_PARSECHANGELOG)

# What the packaged program must be, found here and not taken from the lean release, so that
# a flag it stops adding is seen: a static PIE where the toolchain links one, RELRO and
# immediate binding on ELF, unless the builder's own link flags choose otherwise.
string(TOUPPER "${CMAKE_BUILD_TYPE}" config_upper)
set(builder_link_flags "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${config_upper}}")
set(elf OFF)
if(NOT (WIN32 OR APPLE OR CMAKE_SYSTEM_NAME MATCHES "AIX"))
    set(elf ON)
endif()
set(static_pie OFF)
if(elf AND DRAWERS_LEAN_RELEASE AND NOT builder_link_flags MATCHES "-static|-shared|-no-pie")
    set(CMAKE_REQUIRED_FLAGS ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
    check_linker_flag(CXX -static-pie drawers_release_tests_static_pie)
    unset(CMAKE_REQUIRED_FLAGS)
    set(static_pie ${drawers_release_tests_static_pie})
endif()
# The .deb's program is linked dynamically, unless the builder's own flags link statically.
set(deb_static OFF)
if(" ${builder_link_flags} ${CMAKE_CXX_FLAGS} " MATCHES "[ ,]--?static(-pie)?[ ,]")
    set(deb_static ON)
endif()
set(relro OFF)
set(now OFF)
if(elf AND DRAWERS_LEAN_RELEASE)
    if(NOT builder_link_flags MATCHES "relro")
        set(relro ON)
    endif()
    if(NOT builder_link_flags MATCHES "-z,?(now|lazy)")
        set(now ON)
    endif()
endif()

# A cross build's settings given on the command line rather than in a toolchain file are in the
# cache, and only there: the tests' own builds get exactly those, as an initial cache (-C), so
# that a list such as the emulator's arrives whole. A CMAKE_SYSTEM_NAME equal to the host's is
# passed too, since it alone makes CMake cross-compile.
set(cross_settings "")
foreach(variable IN ITEMS CMAKE_SYSTEM_NAME CMAKE_SYSTEM_VERSION CMAKE_SYSTEM_PROCESSOR CMAKE_CXX_COMPILER_TARGET
        CMAKE_CROSSCOMPILING_EMULATOR CMAKE_SYSROOT CMAKE_SYSROOT_COMPILE CMAKE_SYSROOT_LINK
        CMAKE_FIND_ROOT_PATH CMAKE_FIND_ROOT_PATH_MODE_PROGRAM CMAKE_FIND_ROOT_PATH_MODE_LIBRARY
        CMAKE_FIND_ROOT_PATH_MODE_INCLUDE CMAKE_FIND_ROOT_PATH_MODE_PACKAGE)
    if(DEFINED CACHE{${variable}})
        string(APPEND cross_settings "set(${variable} [==[$CACHE{${variable}}]==] CACHE STRING \"\")\n")
    endif()
endforeach()
set(cross_cache "")
if(cross_settings)
    set(cross_cache ${CMAKE_CURRENT_BINARY_DIR}/release-cross.cmake)
    file(WRITE ${cross_cache} "# Written by configure: the cross settings it was given.\n${cross_settings}")
endif()

set(configured_epoch "${drawers_builder_epoch}")
# Unset unless the builder gave them: copied as they are, empty where not given.
set(toolchain_file "")
if(DEFINED CMAKE_TOOLCHAIN_FILE)
    set(toolchain_file "${CMAKE_TOOLCHAIN_FILE}")
endif()
set(find_in_system_path "")
if(DEFINED CMAKE_FIND_USE_CMAKE_SYSTEM_PATH)
    set(find_in_system_path "${CMAKE_FIND_USE_CMAKE_SYSTEM_PATH}")
endif()
set(settings ${CMAKE_CURRENT_BINARY_DIR}/release-settings.cmake)
set(packages_folder ${CMAKE_CURRENT_BINARY_DIR}/release-packages)
file(CONFIGURE OUTPUT ${settings} CONTENT [==[
# Written by configure, for run-check.cmake and the checks.
set(source [=[@PROJECT_SOURCE_DIR@]=])
set(build [=[@PROJECT_BINARY_DIR@]=])
set(packages_folder [=[@packages_folder@]=])
set(version [=[@PROJECT_VERSION@]=])
set(epoch [=[@drawers_release_epoch@]=])
set(configured_epoch [=[@configured_epoch@]=])
set(generator [=[@CMAKE_GENERATOR@]=])
set(toolchain [=[@toolchain_file@]=])
set(cross_cache [=[@cross_cache@]=])
set(compiler [=[@CMAKE_CXX_COMPILER@]=])
set(cxx_flags [=[@CMAKE_CXX_FLAGS@]=])
set(link_flags [=[@CMAKE_EXE_LINKER_FLAGS@]=])
set(find_in_system_path [=[@find_in_system_path@]=])
set(executable_suffix [=[@CMAKE_EXECUTABLE_SUFFIX@]=])
set(cpack [=[@CMAKE_CPACK_COMMAND@]=])
set(ctest [=[@CMAKE_CTEST_COMMAND@]=])
set(readelf [=[@CMAKE_READELF@]=])
set(objdump [=[@CMAKE_OBJDUMP@]=])
set(git [=[@GIT_EXECUTABLE@]=])
set(gzip [=[@DRAWERS_GZIP@]=])
set(strace [=[@DRAWERS_STRACE@]=])
set(dpkg_parsechangelog [=[@DRAWERS_DPKG_PARSECHANGELOG@]=])
set(static @static@)
set(static_pie @static_pie@)
set(deb_static @deb_static@)
set(relro @relro@)
set(now @now@)
# The packaged program's budget: a static program with what it uses of the C runtime (0.7 MB
# on Debian 12; MinGW-w64's, which takes the C library from Windows, 40 KB).
set(size_budget 1000000)
]==] @ONLY)

# add_release_test(CHECK [LABEL...]): the test release-CHECK.
function(add_release_test check)
    set(test release-${check})
    add_test(NAME ${test}
        COMMAND ${CMAKE_COMMAND} -D check=${check} -D settings=${settings} -D config=$<CONFIG>
                -P ${CMAKE_CURRENT_LIST_DIR}/run-check.cmake
        WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${test})
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${test})
    set_tests_properties(${test} PROPERTIES LABELS "release;${ARGN}" TIMEOUT 600)
endfunction()

set(left_out)
add_release_test(packages)
set_tests_properties(release-packages PROPERTIES FIXTURES_SETUP release-packages)
foreach(check IN ITEMS contents program dates)
    add_release_test(${check})
    set_tests_properties(release-${check} PROPERTIES FIXTURES_REQUIRED release-packages)
endforeach()
add_release_test(package-step heavy)
add_release_test(dates-refused)
add_release_test(absolute-folders heavy)
add_release_test(version)
if(NOT MSVC)
    add_release_test(builder-flags)
endif()
add_release_test(bit-for-bit heavy)
if(CMAKE_SYSTEM_NAME STREQUAL Linux AND NOT CMAKE_CROSSCOMPILING)
    add_release_test(dynamic heavy)
    if(DRAWERS_STRACE)
        add_release_test(no-bash heavy)
    else()
        list(APPEND left_out "release-no-bash: strace was not found")
    endif()
endif()
if(DRAWERS_DPKG_PARSECHANGELOG)
    add_release_test(changelog-dpkg)
else()
    list(APPEND left_out "release-changelog-dpkg: dpkg-parsechangelog was not found")
endif()
if(git_checkout) # as tests/CMakeLists.txt found
    add_release_test(source-tarball)
    if(NOT CMAKE_CROSSCOMPILING) # distcheck builds for the host
        add_release_test(distcheck heavy)
        add_release_test(distcheck-missing-file)
        if(NOT CMAKE_HOST_WIN32) # links and line breaks in names
            add_release_test(distcheck-links heavy)
        endif()
    endif()
else()
    list(APPEND left_out "release-source-tarball, release-distcheck, release-distcheck-links: they need git and a checkout")
endif()
foreach(why IN LISTS left_out)
    message(STATUS "Tests: left out ${why}")
endforeach()
