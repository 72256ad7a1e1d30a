# What runs the program of a cross build, for the tests, found from the target rather than from
# a toolchain file, so that a builder's own toolchain file gets it too and try_compile does not
# find it again: wine for Windows with MinGW-w64, qemu-user for Linux on another processor.
# A builder's own CMAKE_CROSSCOMPILING_EMULATOR wins; where none is found,
# drawers_emulator_missing says what was looked for, and the tests' cases are skipped naming it.
if(NOT CMAKE_CROSSCOMPILING OR DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
    return()
endif()

if(CMAKE_SYSTEM_NAME STREQUAL Windows AND MINGW)
    # Quiet, with a prefix of the build folder's own rather than the user's, and able to find
    # the MinGW runtime's DLLs, which a build not linked statically needs. It needs no desktop
    # and writes nothing into the user's home: the display is unset, the menu builder is off,
    # and the server's files, the runtime folder and the cache (fontconfig's, where the system
    # has none built) are in the build folder too. The tests make those folders
    # (DRAWERS_WINE_FOLDERS), and start the server before any case runs.
    # Debian 12 keeps wine's programs in /usr/lib/wine, its unstable in the multiarch folder.
    set(wine_folders /usr/lib/wine /usr/lib/x86_64-linux-gnu/wine)
    find_program(WINE NAMES wine64 wine PATHS ${wine_folders} NO_CMAKE_FIND_ROOT_PATH DOC "wine, which runs the tests")
    find_program(WINESERVER wineserver PATHS ${wine_folders} NO_CMAKE_FIND_ROOT_PATH DOC "wine's server")
    if(NOT (WINE AND WINESERVER))
        set(drawers_emulator_missing "wine and wineserver (Debian's wine64, or wine) were not found; -DWINE= and -DWINESERVER= name them")
        return()
    endif()
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
        OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(GET runtime PARENT_PATH runtime)
    set(wine_libraries "${runtime}")
    foreach(root IN LISTS CMAKE_FIND_ROOT_PATH)
        string(APPEND wine_libraries "\\;${root}/lib")
    endforeach()
    # fontconfig's folder in the cache is made beforehand: where two programs make it at once,
    # the one whose mkdir comes second takes the next folder fontconfig names, ~/.fontconfig.
    set(DRAWERS_WINE_FOLDERS "${PROJECT_BINARY_DIR}/wine-tmp" "${PROJECT_BINARY_DIR}/wine-runtime"
        "${PROJECT_BINARY_DIR}/wine-cache" "${PROJECT_BINARY_DIR}/wine-cache/fontconfig")
    set(wine_env "WINEPREFIX=${PROJECT_BINARY_DIR}/wine")
    # Debian's wine keeps its server's files in TMPDIR; its wine 10 (Debian 13's) aborts
    # whenever TMPDIR is set, and then they go to /tmp/wine-*.
    execute_process(COMMAND ${WINE} --version OUTPUT_VARIABLE wine_version ERROR_QUIET)
    if(wine_version MATCHES "^wine-([0-9]+)" AND CMAKE_MATCH_1 LESS 10)
        list(APPEND wine_env "TMPDIR=${PROJECT_BINARY_DIR}/wine-tmp")
    endif()
    # env(1), not cmake -E env, which would open /dev/null where the case closed stdout.
    find_program(ENV_COMMAND env NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ENV_COMMAND} -u DISPLAY -u WAYLAND_DISPLAY
        ${wine_env} "XDG_RUNTIME_DIR=${PROJECT_BINARY_DIR}/wine-runtime" "XDG_CACHE_HOME=${PROJECT_BINARY_DIR}/wine-cache"
        WINEDEBUG=-all WINEDLLOVERRIDES=winemenubuilder.exe=d "WINEPATH=${wine_libraries}" ${WINE})
    set(DRAWERS_WINESERVER ${ENV_COMMAND} ${wine_env} ${WINESERVER})
elseif(CMAKE_SYSTEM_NAME STREQUAL Linux AND CMAKE_HOST_SYSTEM_NAME STREQUAL Linux
        AND NOT CMAKE_SYSTEM_PROCESSOR STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
    # With the target's libraries: the sysroot's, the cross toolchain's root, or where Debian's
    # cross compilers keep them.
    set(processor "${CMAKE_SYSTEM_PROCESSOR}")
    find_program(QEMU NAMES qemu-${processor}-static qemu-${processor} NO_CMAKE_FIND_ROOT_PATH DOC "qemu-user, which runs the tests")
    if(NOT QEMU)
        set(drawers_emulator_missing "qemu-${processor} (Debian's qemu-user-static) was not found; -DQEMU= names it")
        return()
    endif()
    set(target_root "")
    if(CMAKE_SYSROOT)
        set(target_root "${CMAKE_SYSROOT}")
    elseif(CMAKE_FIND_ROOT_PATH)
        list(GET CMAKE_FIND_ROOT_PATH 0 target_root)
    elseif(CMAKE_CXX_LIBRARY_ARCHITECTURE AND IS_DIRECTORY /usr/${CMAKE_CXX_LIBRARY_ARCHITECTURE})
        set(target_root /usr/${CMAKE_CXX_LIBRARY_ARCHITECTURE})
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU})
    if(target_root)
        list(APPEND CMAKE_CROSSCOMPILING_EMULATOR -L "${target_root}")
    endif()
endif()
