# The install rules, included from the top CMakeLists.txt: the program, its man page, its
# licence, and beside it a notice of what a static program embeds, read from the program itself.
# The scripts that the install runs (strip-comment, notice, record) take their settings from a
# file that configure writes, one for each configuration, read before the first file is placed.
include(${PROJECT_SOURCE_DIR}/cmake/paths.cmake)

# A value quoted for CMake code: as a bracket argument, with '$<' kept from file(GENERATE)'s
# generator expressions.
function(cmake_quoted var text)
    string(REPLACE "$<" "$<1:$>$<1:<>" text "${text}")
    cmake_bracket(quoted "${text}")
    set(${var} "${quoted}" PARENT_SCOPE)
endfunction()

# Before any rule, even one put right after GNUInstallDirs, and for every component: the
# settings, read from the file written below, and the install record's first step. The record,
# which the uninstall target reads, is begun before the first file is placed and written whole
# once the last is (a call deferred to the end of the top directory, so after every rule there
# and in its subdirectories). The tests install with a record of their own (-D record=FILE -P
# cmake_install.cmake). A parent project that adds this one keeps no record.
cmake_quoted(settings_stem "${PROJECT_BINARY_DIR}/install-settings-")
install(CODE "set(drawers_install_settings ${settings_stem})
include(\"\${drawers_install_settings}$<CONFIG>.cmake\")" ALL_COMPONENTS)
# A configuration this build does not have gets no settings: said so, before anything is placed.
install(CODE [[
if(NOT DEFINED drawers_bindir)
    message(FATAL_ERROR "drawers has no configuration '${CMAKE_INSTALL_CONFIG_NAME}' here: install one that this build has (--config)")
endif()]] ALL_COMPONENTS)
if(PROJECT_IS_TOP_LEVEL)
    install(CODE "set(drawers_install_stage begin)" ALL_COMPONENTS)
    install(SCRIPT ${PROJECT_SOURCE_DIR}/install/record.cmake ALL_COMPONENTS)
    cmake_language(DEFER CALL install CODE "set(drawers_install_stage finish)" ALL_COMPONENTS)
    cmake_language(DEFER CALL install SCRIPT "${PROJECT_SOURCE_DIR}/install/record.cmake" ALL_COMPONENTS)
    add_custom_target(uninstall
        COMMAND ${CMAKE_COMMAND} "-Drecord=${PROJECT_BINARY_DIR}/install_record.txt"
                -P ${PROJECT_SOURCE_DIR}/install/uninstall.cmake
        COMMENT "Removing what the last install from this build folder put in place" VERBATIM)
endif()

include(GNUInstallDirs)

# The folders that the rules install into, relative to the prefix or absolute. Before anything
# is placed, the install notes which of them, and of the folders between them and the prefix,
# are missing: those are its own, which its uninstall removes once they are empty. A rule into
# a folder that is not here works, but its uninstall leaves that folder.
set(install_folders "")
foreach(folder IN ITEMS "${CMAKE_INSTALL_BINDIR}" "${CMAKE_INSTALL_MANDIR}/man1" "${CMAKE_INSTALL_DOCDIR}")
    string(APPEND install_folders "${folder}\n")
endforeach()

# A relative install folder stays inside the prefix and never climbs back with '..', which after
# a link would go where no reading of the path says; an absolute one is the builder's choice.
# None has a line break, which the install record cannot hold.
foreach(dir IN ITEMS BINDIR MANDIR DOCDIR)
    set(folder "${CMAKE_INSTALL_${dir}}")
    if(folder MATCHES "\n")
        message(FATAL_ERROR "CMAKE_INSTALL_${dir} has a line break, which the install record cannot hold")
    endif()
    if(NOT IS_ABSOLUTE "${folder}" AND folder MATCHES "(^|/)\\.\\.(/|$)")
        message(FATAL_ERROR "CMAKE_INSTALL_${dir} (${folder}) leads out of the install prefix, or back "
            "up it with '..'; give a folder inside it without '..', or an absolute one")
    endif()
endforeach()

# The settings, each value quoted as cmake_quoted does; the program's name is one, evaluated for
# each configuration.
set(install_settings "# Written by configure, for the install's scripts in install/.\n")
function(drawers_install_setting name value)
    cmake_quoted(value "${value}")
    set(install_settings "${install_settings}set(drawers_${name} ${value})\n" PARENT_SCOPE)
endfunction()
drawers_install_setting(record_default "${PROJECT_BINARY_DIR}/install_record.txt")
drawers_install_setting(folders "${install_folders}")
drawers_install_setting(bindir "${CMAKE_INSTALL_BINDIR}")
drawers_install_setting(docdir "${CMAKE_INSTALL_DOCDIR}")
# The binary tools, which MSVC's toolchain has not.
foreach(tool IN ITEMS objcopy objdump)
    string(TOUPPER "CMAKE_${tool}" variable)
    set(tool_path "")
    if(DEFINED ${variable} AND NOT ${variable} MATCHES "-NOTFOUND$")
        set(tool_path "${${variable}}")
    endif()
    drawers_install_setting(${tool} "${tool_path}")
endforeach()
set(install_mingw OFF)
if(MINGW)
    set(install_mingw ON)
endif()
drawers_install_setting(mingw "${install_mingw}")
drawers_install_setting(notices "${PROJECT_SOURCE_DIR}/packaging")
string(APPEND install_settings "set(drawers_program_name [[$<TARGET_FILE_NAME:drawers>]])\n")
bracket_equals(equals "${PROJECT_BINARY_DIR}")
string(APPEND install_settings "set(drawers_program [${equals}[$<TARGET_FILE:drawers>]${equals}])\n")
file(GENERATE OUTPUT "${PROJECT_BINARY_DIR}/install-settings-$<CONFIG>.cmake" CONTENT "${install_settings}")

# The program and what follows from its link are a component of their own, which the .deb
# leaves out where it carries a dynamic build in its place (packaging/debian.cmake).
install(TARGETS drawers RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT program)
# An install with --strip drops the program's .comment too, as the packages do.
install(SCRIPT ${PROJECT_SOURCE_DIR}/install/strip-comment.cmake COMPONENT program)
install(FILES ${PROJECT_BINARY_DIR}/drawers.1 DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(SCRIPT ${PROJECT_SOURCE_DIR}/install/notice.cmake COMPONENT program)
