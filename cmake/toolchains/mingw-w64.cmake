# Cross-builds for 64-bit Windows with MinGW-w64 (the POSIX-threads compiler, as MSYS2 users
# have it): cmake --preset release --toolchain cmake/toolchains/mingw-w64.cmake -B build/mingw-w64
# Where wine is installed, the tests run the program under it (cmake/emulator.cmake).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER NAMES ${triple}-g++-posix ${triple}-g++ REQUIRED)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

