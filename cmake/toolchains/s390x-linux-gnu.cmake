# Cross-builds for Linux on s390x, a big-endian machine, with Debian's cross compiler:
# cmake --preset release --toolchain cmake/toolchains/s390x-linux-gnu.cmake -B build/s390x
# Where qemu-user is installed, the tests run the program under it, with the target's libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
find_program(CMAKE_CXX_COMPILER NAMES ${triple}-g++ REQUIRED)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

find_program(QEMU NAMES qemu-s390x-static qemu-s390x)
if(QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU} -L ${CMAKE_FIND_ROOT_PATH})
else()
    message(STATUS "Tests: qemu-s390x (Debian's qemu-user-static) was not found, so nothing can run the program")
endif()
