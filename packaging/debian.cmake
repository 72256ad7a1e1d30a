# The .deb, where Debian's tools can make it: CPack calls dpkg-shlibdeps and file for the
# dependencies of a dynamic program, and the repacking calls dpkg-deb. Its architecture is the
# target's, which a cross build does not share with the build machine.
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(DPKG_ARCHITECTURE dpkg-architecture)
find_program(FILE_COMMAND file)
if(NOT (DPKG_DEB AND DPKG_SHLIBDEPS AND DPKG_ARCHITECTURE AND FILE_COMMAND))
    message(STATUS "Packages: no .deb, which needs dpkg-deb, dpkg-shlibdeps, dpkg-architecture and file (Debian's dpkg-dev and file)")
    return()
endif()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE triple OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
execute_process(COMMAND ${DPKG_ARCHITECTURE} -t "${triple}" -qDEB_HOST_ARCH
    OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT architecture)
    message(STATUS "Packages: no .deb, since dpkg-architecture knows no Debian architecture for the target '${triple}'")
    return()
endif()
list(APPEND CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${architecture})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CMAKE_CROSSCOMPILING)
    # The target's shared libraries are the cross toolchain's, not the build machine's.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS)
    foreach(library IN ITEMS libc.so.6 libstdc++.so.6 libgcc_s.so.1)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(IS_ABSOLUTE "${path}")
            file(REAL_PATH "${path}" path)
            cmake_path(GET path PARENT_PATH folder)
            list(APPEND CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${folder})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS)
endif()
set(CPACK_DRAWERS_DPKG_DEB ${DPKG_DEB})

# Debian links a program dynamically, so that a security update of a library reaches it, and
# lintian rejects a static one. Where the lean release links the program statically, the .deb
# gets a build of the same source with the same hardening, linked dynamically, in place of the
# program component; the archives and a plain install keep the static one.
if(drawers_lean_static)
    add_executable(drawers-deb ${PROJECT_SOURCE_DIR}/main.cpp)
    target_compile_features(drawers-deb PRIVATE cxx_std_11)
    set_target_properties(drawers-deb PROPERTIES CXX_EXTENSIONS OFF OUTPUT_NAME drawers
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/deb)
    target_link_libraries(drawers-deb PRIVATE drawers-lean)
    install(TARGETS drawers-deb RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT deb EXCLUDE_FROM_ALL)
    set(CPACK_DRAWERS_DEB_COMPONENTS Unspecified deb)
endif()
