# distcheck, on this checkout, passes.
run_distcheck("${source}")
if(NOT distcheck_failed EQUAL 0)
    fail("distcheck failed:\n${distcheck_said}")
endif()
show_distcheck_steps()
