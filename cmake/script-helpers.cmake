# Helpers for the scripts run with cmake -P (the install and release tests, dist, distcheck and
# cpack's scripts): how they stop, and how they run a command. Each argument of a command is
# passed on as it was given, ; [ ] and \ included, so that no path is split as a list.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/paths.cmake)

# fail(WHY): stops the script with "FAILING: WHY", followed by fail_after where the script sets
# it (to say where it kept its work, say). FAILING is the script's name, or the case's, and
# the script file's name where none is set.
function(fail why)
    if(NOT DEFINED failing)
        cmake_path(GET CMAKE_CURRENT_LIST_FILE FILENAME failing)
    endif()
    if(NOT DEFINED fail_after)
        set(fail_after "")
    endif()
    message(FATAL_ERROR "${failing}: ${why}${fail_after}")
endfunction()

# quoted_arguments(FIRST LAST): quoted is the calling function's arguments FIRST to LAST, each
# as a bracket argument, for code run by cmake_language(EVAL). A macro, so that ARGV<N> are
# the function's own.
macro(quoted_arguments first last)
    set(quoted "")
    foreach(index RANGE ${first} ${last})
        cmake_bracket(argument "${ARGV${index}}")
        string(APPEND quoted " ${argument}")
    endforeach()
endmacro()

# run_command(VAR [IN FOLDER] [STOP] ARGUMENT...): runs the command, in FOLDER if given.
# VAR_failed is its exit status (0 when it succeeded), VAR_out and VAR_err what it wrote to
# standard output and standard error, VAR_said both. With STOP, a failure fails the script,
# naming the command and showing what it said.
function(run_command var)
    set(first 1)
    set(folder "")
    if(ARGC GREATER 2 AND ARGV1 STREQUAL "IN")
        cmake_bracket(folder "${ARGV2}")
        set(folder " WORKING_DIRECTORY ${folder}")
        set(first 3)
    endif()
    set(stop OFF)
    if(ARGC GREATER first AND ARGV${first} STREQUAL "STOP")
        set(stop ON)
        math(EXPR first "${first} + 1")
    endif()
    math(EXPR last "${ARGC} - 1")
    quoted_arguments(${first} ${last})
    cmake_language(EVAL CODE
        "execute_process(COMMAND${quoted}${folder} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)")
    if(stop AND NOT failed EQUAL 0)
        set(command "")
        foreach(index RANGE ${first} ${last})
            string(APPEND command " ${ARGV${index}}")
        endforeach()
        fail("this failed (${failed}):${command}\n${out}${err}")
    endif()
    set(${var}_failed "${failed}" PARENT_SCOPE)
    set(${var}_out "${out}" PARENT_SCOPE)
    set(${var}_err "${err}" PARENT_SCOPE)
    set(${var}_said "${out}${err}" PARENT_SCOPE)
endfunction()

# run(LOG ARGUMENT...): runs the command, with its standard output in LOG and its standard error
# in LOG.err, and fails showing both if it fails; said is both.
function(run log)
    math(EXPR last "${ARGC} - 1")
    quoted_arguments(1 ${last})
    cmake_language(EVAL CODE "run_command(command${quoted})")
    file(WRITE "${log}" "${command_out}")
    file(WRITE "${log}.err" "${command_err}")
    if(NOT command_failed EQUAL 0)
        list(JOIN ARGN " " command)
        fail("this failed (${command_failed}): ${command}\n${command_said}")
    endif()
    set(said "${command_said}" PARENT_SCOPE)
endfunction()
