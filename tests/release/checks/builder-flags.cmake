# The builder's flags win: a _FORTIFY_SOURCE level of theirs is kept, and none added.
configure_like_this("${work}/build" "${source}" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    "-DCMAKE_CXX_FLAGS=${cxx_flags} -D_FORTIFY_SOURCE=3")
run("${work}/configure.log" ${configure_command})
file(READ "${work}/build/compile_commands.json" commands)
if(NOT commands MATCHES "-D_FORTIFY_SOURCE=3")
    fail("the builder's CXXFLAGS were not used:\n${commands}")
endif()
if(commands MATCHES "-U_FORTIFY_SOURCE|_FORTIFY_SOURCE=2")
    fail("the lean release overrode the builder's _FORTIFY_SOURCE:\n${commands}")
endif()
message(STATUS "-D_FORTIFY_SOURCE=3 kept, nothing added")
