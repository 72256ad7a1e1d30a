# The lean release. Linking the runtime in (keeping address randomisation) spares each run the
# dynamic loader's work; the rest is the usual hardening. Each flag is checked, not assumed,
# and the builder's own flags win: a flag is added only to the configurations whose flags say
# nothing of its kind. The hardening is drawers-lean's, an interface that the .deb's dynamic
# program (packaging/debian.cmake) shares; the static link is the program's alone, and
# drawers_lean_static says whether it was added.
set(drawers_lean_static OFF)

# MSVC's release defaults already drop unused code and guard the stack; linking its runtime in
# spares the user the Visual C++ redistributable.
if(MSVC)
    set_target_properties(drawers PROPERTIES MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
add_library(drawers-lean INTERFACE)
set_target_properties(drawers-lean PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)
target_link_libraries(drawers PRIVATE drawers-lean)
set(CMAKE_REQUIRED_FLAGS ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(multi_config)
    set(configs ${CMAKE_CONFIGURATION_TYPES})
else()
    set(configs "${CMAKE_BUILD_TYPE}")
endif()

# for_configs(USE FLAG KIND): FLAG, to go to target_USE_options, becomes "" where every
# configuration's own flags (compile or link) name something of KIND, and a generator
# expression for the others where a generator has several.
function(for_configs use flag kind)
    set(wanted)
    foreach(config IN LISTS configs)
        string(TOUPPER "${config}" config_upper)
        if(use STREQUAL compile)
            set(builder "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config_upper}}")
        else()
            set(builder "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${config_upper}}")
        endif()
        if(NOT builder MATCHES "${kind}")
            list(APPEND wanted "${config}")
        endif()
    endforeach()
    list(LENGTH configs all)
    list(LENGTH wanted some)
    if(NOT wanted)
        set(flag "")
    elseif(NOT some EQUAL all)
        list(JOIN wanted "," wanted)
        set(flag "$<$<CONFIG:${wanted}>:${flag}>")
    endif()
    set(${use}_flag "${flag}" PARENT_SCOPE)
endfunction()

# lean_flag(compile|link FLAG KIND [STATIC]): FLAG where the toolchain takes it, as for_configs
# says: drawers-lean's, or with STATIC the program's own.
function(lean_flag use flag kind)
    for_configs(${use} ${flag} "${kind}")
    if(NOT ${use}_flag)
        return()
    endif()
    set(target drawers-lean INTERFACE)
    if(ARGN STREQUAL STATIC)
        set(target drawers PRIVATE)
    endif()
    string(REPLACE "LINKER:" "" result "drawers_${use}${flag}")
    string(MAKE_C_IDENTIFIER "${result}" result)
    if(use STREQUAL compile)
        check_cxx_compiler_flag(${flag} ${result})
    else()
        check_linker_flag(CXX ${flag} ${result})
    endif()
    if(${result})
        cmake_language(CALL target_${use}_options ${target} "${${use}_flag}")
        if(ARGN STREQUAL STATIC)
            set(drawers_lean_static ON PARENT_SCOPE)
        endif()
    endif()
endfunction()

lean_flag(compile -ffunction-sections function-sections)
lean_flag(compile -fdata-sections data-sections)
if(APPLE)
    lean_flag(link LINKER:-dead_strip dead_strip)
elseif(WIN32)
    # Every Windows image relocates, so there is no PIE to keep: static is the whole gain.
    lean_flag(link -static "-static|-shared" STATIC)
    lean_flag(link LINKER:--gc-sections gc-sections)
    # The linker dates the image by the clock, so that no two builds would be the same.
    lean_flag(link LINKER:--no-insert-timestamp insert-timestamp)
else()
    lean_flag(link -static-pie "-static|-shared|-no-pie" STATIC)
    lean_flag(link LINKER:--gc-sections gc-sections)
    # A linker that does not know this one warns that it ignores it, and links: only with its
    # warnings fatal does the check see that.
    check_linker_flag(CXX LINKER:--fatal-warnings,-z,pack-relative-relocs drawers_link_pack_relative_relocs_known)
    if(drawers_link_pack_relative_relocs_known)
        lean_flag(link LINKER:-z,pack-relative-relocs pack-relative-relocs)
    endif()
    lean_flag(link LINKER:-z,relro relro)
    lean_flag(link LINKER:-z,now "-z,?(now|lazy)")
endif()

# The stack protector is checked as it is used, with a program that needs it and the flag
# at the link too: there MinGW's compiler adds the libssp that its guard lives in.
for_configs(compile -fstack-protector-strong stack-protector)
if(compile_flag)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fstack-protector-strong)
    set(CMAKE_REQUIRED_DEFINITIONS -fstack-protector-strong)
    check_cxx_source_compiles([[
        #include <cstring>
        int main(int argc, char **argv) {
            char copy[64] = {};
            std::strncpy(copy, argv[0], sizeof copy - 1);
            return copy[0] == '-' ? argc : 0;
        }]] drawers_cxx_stack_protector)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    unset(CMAKE_REQUIRED_DEFINITIONS)
    if(drawers_cxx_stack_protector)
        target_compile_options(drawers-lean INTERFACE "${compile_flag}")
        target_link_options(drawers-lean INTERFACE "${compile_flag}")
    endif()
endif()

# _FORTIFY_SOURCE=2, unless the builder's flags or the compiler's own defaults (seen in an
# optimised compile, where the level takes effect) already choose a level; never -U, which
# would undo the builder's choice.
for_configs(compile _FORTIFY_SOURCE=2 _FORTIFY_SOURCE)
if(compile_flag)
    string(APPEND CMAKE_REQUIRED_FLAGS " -O2")
    check_cxx_source_compiles([[
        #ifdef _FORTIFY_SOURCE
        #error the level is chosen already
        #endif
        int main() { return 0; }]] drawers_cxx_fortify_unset)
    if(drawers_cxx_fortify_unset)
        target_compile_definitions(drawers-lean INTERFACE "${compile_flag}")
    endif()
endif()
unset(CMAKE_REQUIRED_FLAGS)
