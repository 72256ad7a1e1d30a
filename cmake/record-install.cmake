# Runs at the end of an install: notes each file it put in place, with its hash, in the build
# folder's install record, which the uninstall target reads. The paths are made absolute here,
# where a relative DESTDIR or prefix means what it meant for the install. The install manifest
# cannot serve, because cpack's own installs into its staging folder overwrite it.
cmake_path(SET root NORMALIZE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
cmake_path(ABSOLUTE_PATH root NORMALIZE)
if(NOT root MATCHES "/_CPack_Packages/")
    set(lines "prefix ${root}\n")
    foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        cmake_path(SET file NORMALIZE "$ENV{DESTDIR}${file}")
        cmake_path(ABSOLUTE_PATH file NORMALIZE)
        file(SHA256 "${file}" hash)
        string(APPEND lines "${hash} ${file}\n")
    endforeach()
    file(WRITE "${record}" "${lines}")
endif()
