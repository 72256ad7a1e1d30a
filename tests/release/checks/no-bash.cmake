# Configuring and building, the tests' configure included, never run bash, which a
# builder may not have.
configure_like_this("${work}/build" "${source}" -DBUILD_TESTING=ON -DDRAWERS_RELEASE_TESTS=ON)
run("${work}/configure.log" ${strace} -f --seccomp-bpf -qq -e trace=execve -e signal=none -o "${work}/configure.trace"
    ${configure_command})
run("${work}/build.log" ${strace} -f --seccomp-bpf -qq -e trace=execve -e signal=none -o "${work}/build.trace"
    ${CMAKE_COMMAND} --build "${work}/build" --config ${config})
foreach(step IN ITEMS configure build)
    file(STRINGS "${work}/${step}.trace" bash REGEX "execve\\(\"[^\"]*/bash\"")
    if(bash)
        list(JOIN bash "\n  " bash)
        fail("the ${step} ran bash:\n  ${bash}")
    endif()
endforeach()
message(STATUS "neither configuring nor building ran bash")
