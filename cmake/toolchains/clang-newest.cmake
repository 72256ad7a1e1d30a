# The newest Clang on PATH, whatever its number, for the clang-newest preset, which holds the
# code to a newer Clang than the distribution's default: Debian installs each release of Clang
# as clang++-N beside the default clang++.
set(newest_version 0)
string(REPLACE ":" ";" path "$ENV{PATH}")
foreach(dir IN LISTS path)
    file(GLOB compilers "${dir}/clang++-[0-9]*")
    foreach(compiler IN LISTS compilers)
        if(compiler MATCHES "/clang\\+\\+-([0-9]+)$" AND CMAKE_MATCH_1 GREATER newest_version)
            set(newest_version ${CMAKE_MATCH_1})
            set(CMAKE_CXX_COMPILER "${compiler}")
        endif()
    endforeach()
endforeach()
if(NOT CMAKE_CXX_COMPILER)
    message(FATAL_ERROR "clang-newest: there is no clang++-N on PATH; install one, such as "
        "Debian's clang-N (.ci/packages names the one for each Debian release)")
endif()
