# An absolute folder would be written outside cpack's staging folder: configure warns of
# it, and cpack refuses it and writes nothing there.
set(outside "${work}/outside")
file(MAKE_DIRECTORY "${outside}")
configure_like_this("${work}/build" "${source}" -DDRAWERS_LEAN_RELEASE=OFF "-DCMAKE_INSTALL_MANDIR=${outside}")
run("${work}/configure.log" ${configure_command})
string(REGEX REPLACE "[ \n]+" " " said "${said}")
if(NOT said MATCHES "CMAKE_INSTALL_MANDIR is absolute")
    fail("configure did not warn of the absolute CMAKE_INSTALL_MANDIR:\n${said}")
endif()
run("${work}/build.log" ${CMAKE_COMMAND} --build "${work}/build" --config ${config})
execute_process(COMMAND ${cpack_environment} ${cpack} --config "${work}/build/CPackConfig.cmake" -C ${config}
        -G TGZ -B "${work}/packages"
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT failed OR NOT "${out}${err}" MATCHES "ABSOLUTE path INSTALL DESTINATION forbidden")
    fail("cpack did not refuse the absolute CMAKE_INSTALL_MANDIR:\n${out}${err}")
endif()
glob_pattern("${outside}" pattern)
file(GLOB_RECURSE written "${pattern}/*")
if(written)
    fail("cpack wrote outside its staging folder: ${written}")
endif()
message(STATUS "configure warned of it, and cpack refused it")
