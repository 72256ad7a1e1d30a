# Cross-builds for 64-bit Windows with MinGW-w64 (the POSIX-threads compiler, as MSYS2 users
# have it): cmake --preset release --toolchain cmake/toolchains/mingw-w64.cmake -B build/mingw-w64
# Where wine is installed, the tests run the program under it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${triple}-g++-posix ${triple}-g++ REQUIRED)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Quiet, with a prefix of the build folder's own rather than the user's, and able to find the
# MinGW runtime's DLLs, which a build not linked statically needs. It needs no desktop and
# writes nothing into the user's home: the display is unset, the menu builder is off, and the
# server's files, the runtime folder and the cache (fontconfig's, where the system has none
# built) are in the build folder too. The tests make those
# folders (DRAWERS_WINE_FOLDERS), and start the server before any case runs.
find_program(WINE NAMES wine64 wine PATHS /usr/lib/wine)
find_program(WINESERVER wineserver PATHS /usr/lib/wine)
if(WINE AND WINESERVER)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
        OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(GET runtime PARENT_PATH runtime)
    set(prefix "${CMAKE_BINARY_DIR}/wine")
    set(DRAWERS_WINE_FOLDERS "${CMAKE_BINARY_DIR}/wine-tmp" "${CMAKE_BINARY_DIR}/wine-runtime"
        "${CMAKE_BINARY_DIR}/wine-cache")
    set(wine_env "WINEPREFIX=${prefix}")
    # Debian's wine keeps its server's files in TMPDIR; its wine 10 (Debian 13's) aborts
    # whenever TMPDIR is set, and then they go to /tmp/wine-*.
    execute_process(COMMAND ${WINE} --version OUTPUT_VARIABLE wine_version ERROR_QUIET)
    if(wine_version MATCHES "^wine-([0-9]+)" AND CMAKE_MATCH_1 LESS 10)
        list(APPEND wine_env "TMPDIR=${CMAKE_BINARY_DIR}/wine-tmp")
    endif()
    # env(1), not cmake -E env, which would open /dev/null where the case closed stdout.
    find_program(ENV_COMMAND env REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ENV_COMMAND} -u DISPLAY -u WAYLAND_DISPLAY
        ${wine_env} "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/wine-runtime" "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/wine-cache"
        WINEDEBUG=-all
        WINEDLLOVERRIDES=winemenubuilder.exe=d "WINEPATH=${runtime}\\;${CMAKE_FIND_ROOT_PATH}/lib" ${WINE})
    set(DRAWERS_WINESERVER ${ENV_COMMAND} ${wine_env} ${WINESERVER})
else()
    message(STATUS "Tests: wine64 and wineserver (Debian's wine64) were not found, so nothing can run the program")
endif()
