# Cross-builds for 64-bit Windows with MinGW-w64 (the POSIX-threads compiler, as MSYS2 users
# have it): cmake --preset release --toolchain cmake/mingw-w64.cmake -B build/mingw-w64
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
# MinGW runtime's DLLs, which a build not linked statically needs. The tests start the server
# before any case runs.
find_program(WINE NAMES wine64 wine PATHS /usr/lib/wine)
find_program(WINESERVER wineserver PATHS /usr/lib/wine)
if(WINE AND WINESERVER)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
        OUTPUT_VARIABLE runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(GET runtime PARENT_PATH runtime)
    set(prefix "${CMAKE_BINARY_DIR}/wine")
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all "WINEPREFIX=${prefix}"
        "WINEPATH=${runtime}\\;${CMAKE_FIND_ROOT_PATH}/lib" ${WINE})
    set(DRAWERS_WINESERVER ${CMAKE_COMMAND} -E env "WINEPREFIX=${prefix}" ${WINESERVER})
else()
    message(STATUS "Tests: wine64 and wineserver (Debian's wine64) were not found, so nothing can run the program")
endif()
