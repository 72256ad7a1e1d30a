# The lean release, for every toolchain but MSVC, whose release defaults already drop unused
# code and guard the stack. Linking the runtime in (keeping address randomisation) spares each
# run the dynamic loader's work; the rest is the usual hardening. Each flag is checked, not
# assumed, and the builder's own flags win: one is added only where theirs say nothing of its
# kind.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
set_target_properties(drawers PROPERTIES POSITION_INDEPENDENT_CODE ON)
set(CMAKE_REQUIRED_FLAGS ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(builder_compile_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
set(builder_link_flags "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${build_type}}")
function(lean_flag use flag builder_kind)
    string(REPLACE "LINKER:" "" result "drawers_${use}${flag}")
    string(MAKE_C_IDENTIFIER "${result}" result)
    if(use STREQUAL compile AND NOT builder_compile_flags MATCHES "${builder_kind}")
        check_cxx_compiler_flag(${flag} ${result})
        if(${result})
            target_compile_options(drawers PRIVATE ${flag})
        endif()
    elseif(use STREQUAL link AND NOT builder_link_flags MATCHES "${builder_kind}")
        check_linker_flag(CXX ${flag} ${result})
        if(${result})
            target_link_options(drawers PRIVATE ${flag})
        endif()
    endif()
endfunction()
lean_flag(compile -ffunction-sections function-sections)
lean_flag(compile -fdata-sections data-sections)
if(APPLE)
    lean_flag(link LINKER:-dead_strip dead_strip)
elseif(WIN32)
    # Every Windows image relocates, so there is no PIE to keep: static is the whole gain.
    lean_flag(link -static "-static|-shared")
    lean_flag(link LINKER:--gc-sections gc-sections)
else()
    lean_flag(link -static-pie "-static|-shared|-no-pie")
    lean_flag(link LINKER:--gc-sections gc-sections)
    lean_flag(link LINKER:-z,pack-relative-relocs pack-relative-relocs)
    lean_flag(link LINKER:-z,relro relro)
    lean_flag(link LINKER:-z,now "-z,?(now|lazy)")
endif()

# The stack protector is checked as it is used, with a program that needs it and the flag
# at the link too: there MinGW's compiler adds the libssp that its guard lives in.
if(NOT builder_compile_flags MATCHES stack-protector)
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
        target_compile_options(drawers PRIVATE -fstack-protector-strong)
        target_link_options(drawers PRIVATE -fstack-protector-strong)
    endif()
endif()

# Optimised, unless the builder's flags or the compiler's defaults already choose a level.
string(APPEND CMAKE_REQUIRED_FLAGS " -O2")
check_cxx_source_compiles([[
    #ifdef _FORTIFY_SOURCE
    #error the level is chosen already
    #endif
    int main() { return 0; }]] drawers_cxx_fortify_unset)
if(drawers_cxx_fortify_unset)
    target_compile_definitions(drawers PRIVATE _FORTIFY_SOURCE=2)
endif()
unset(CMAKE_REQUIRED_FLAGS)
