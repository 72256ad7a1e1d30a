# Cross-builds for Linux on s390x, a big-endian machine, with Debian's cross compiler:
# cmake --preset release --toolchain cmake/toolchains/s390x-linux-gnu.cmake -B build/s390x
# Where qemu-user is installed, the tests run the program under it, with the target's libraries
# (cmake/emulator.cmake).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
find_program(CMAKE_CXX_COMPILER NAMES ${triple}-g++ REQUIRED)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

