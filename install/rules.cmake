# The install, included from the top CMakeLists.txt: the program, its man page and its licence,
# and for a statically linked program the NOTICE of what it embeds.
include(${PROJECT_SOURCE_DIR}/cmake/paths.cmake) # cmake_bracket, for values written into install(CODE)

# The record of what the user's last install placed, which the uninstall target reads: begun
# before the first rule, for every component, and written from CMake's own list of the files it
# placed by a rule deferred to the end of this directory, so after every other. CPack's staging
# install (CMake's role is CPACK there) and a parent project's keep none; a test names a record of
# its own with -D DRAWERS_INSTALL_RECORD=FILE. A path is one line, so a prefix or DESTDIR with a
# line break, or a ';' (which the list cannot tell from a break), is refused.
if(PROJECT_IS_TOP_LEVEL)
    cmake_bracket(record "${PROJECT_BINARY_DIR}/install_record.txt")
    install(CODE "set(drawers_record_default ${record})" ALL_COMPONENTS)
    install(CODE [[
set(drawers_recording OFF)
get_property(drawers_role GLOBAL PROPERTY CMAKE_ROLE)
if(NOT drawers_role STREQUAL "CPACK")
    set(DESTDIR "$ENV{DESTDIR}")
    foreach(name IN ITEMS DESTDIR CMAKE_INSTALL_PREFIX)
        if("${${name}}" MATCHES "[;\n]")
            message(FATAL_ERROR "install: ${name} has a ';' or a line break, which the install record "
                "cannot hold; nothing was installed. It is:\n  ${${name}}")
        endif()
    endforeach()
    if(NOT DEFINED DRAWERS_INSTALL_RECORD)
        set(DRAWERS_INSTALL_RECORD "${drawers_record_default}")
    endif()
    file(WRITE "${DRAWERS_INSTALL_RECORD}" "unfinished\n")
    set(drawers_recording ON)
endif()]] ALL_COMPONENTS)
    # DESTDIR made absolute as the install used it, from where it ran; a drive letter dropped
    # after it, as CMake's install drops it.
    cmake_language(DEFER CALL install CODE [[
if(drawers_recording)
    if(NOT DESTDIR STREQUAL "")
        cmake_path(ABSOLUTE_PATH DESTDIR)
    endif()
    set(files "${CMAKE_INSTALL_MANIFEST_FILES}")
    if(NOT DESTDIR STREQUAL "" AND CMAKE_HOST_WIN32)
        string(REGEX REPLACE "(^|;)[A-Za-z]:" "\\1" files "${files}")
    endif()
    if(NOT files STREQUAL "")
        string(REPLACE ";" "\n${DESTDIR}" files "${DESTDIR}${files}\n")
    endif()
    file(WRITE "${DRAWERS_INSTALL_RECORD}" "${files}")
endif()]] ALL_COMPONENTS)
    add_custom_target(uninstall
        COMMAND ${CMAKE_COMMAND} "-Drecord=${PROJECT_BINARY_DIR}/install_record.txt"
                -P ${PROJECT_SOURCE_DIR}/install/uninstall.cmake
        COMMENT "Removing the files that the last install from this build folder placed" VERBATIM)
endif()

include(GNUInstallDirs)
# The program and what follows from its link are a component of their own, which the .deb
# leaves out where it carries a dynamic build in its place (packaging/debian.cmake).
install(TARGETS drawers RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT program)
install(FILES ${PROJECT_BINARY_DIR}/drawers.1 DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# Once the program is in place: --strip drops its .comment too, as the packages do, and a static
# program gets its NOTICE (install/program.cmake).
set(program_values "")
foreach(name IN ITEMS CMAKE_INSTALL_BINDIR CMAKE_INSTALL_DOCDIR CMAKE_OBJCOPY CMAKE_OBJDUMP MINGW)
    set(value "\"\"") # MSVC's toolchain has no objcopy or objdump
    if(DEFINED ${name})
        cmake_bracket(value "${${name}}")
    endif()
    string(APPEND program_values "set(drawers_${name} ${value})\n")
endforeach()
cmake_bracket(notices "${PROJECT_SOURCE_DIR}/packaging")
cmake_bracket(script "${PROJECT_SOURCE_DIR}/install/program.cmake")
install(CODE "${program_values}set(drawers_notices ${notices})
set(drawers_program_name [[$<TARGET_FILE_NAME:drawers>]])
include(${script})" COMPONENT program)
