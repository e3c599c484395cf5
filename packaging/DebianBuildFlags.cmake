# Debian's hardening flags for the program a package is made from: stack protector, fortified
# C library calls, read-only relocations with immediate binding (full RELRO) and a
# position-independent executable. They come from dpkg-buildflags, so the package gets what
# the distribution builds its own packages with. Optimisation and debug information stay the
# build type's business, and sanitizer builds (no optimisation, no fortify) keep out of it.

find_program(QUENVORIA_DPKG_BUILDFLAGS dpkg-buildflags)
set(optimised_build_types Release RelWithDebInfo MinSizeRel)
if(QUENVORIA_DPKG_BUILDFLAGS AND CMAKE_BUILD_TYPE IN_LIST optimised_build_types)
    set(hardening_default ON)
else()
    set(hardening_default OFF)
endif()
option(QUENVORIA_DEBIAN_HARDENING "Build the program with Debian's hardening flags"
       ${hardening_default})

# The flags of one kind (CPPFLAGS, CXXFLAGS, LDFLAGS) with every hardening feature on, as a list,
# without the ones that are not about hardening.
function(quenvoria_hardening_flags kind out)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                "${QUENVORIA_DPKG_BUILDFLAGS}" --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    set(${out} ${flags} PARENT_SCOPE)
endfunction()

# `target` and every library of this project it is linked from, directly or not.
function(quenvoria_targets_built_into target out)
    set(found ${${out}})
    if(target IN_LIST found)
        return()
    endif()
    list(APPEND found ${target})
    get_target_property(libraries ${target} LINK_LIBRARIES)
    foreach(library IN LISTS libraries)
        if(NOT TARGET "${library}")
            continue()
        endif()
        get_target_property(aliased "${library}" ALIASED_TARGET)
        if(aliased)
            set(library "${aliased}")
        endif()
        get_target_property(imported "${library}" IMPORTED)
        get_target_property(type "${library}" TYPE)
        if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
            quenvoria_targets_built_into("${library}" found)
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

if(QUENVORIA_DEBIAN_HARDENING AND TARGET Project1)
    if(NOT QUENVORIA_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "QUENVORIA_DEBIAN_HARDENING needs dpkg-buildflags (package dpkg-dev)")
    endif()
    quenvoria_hardening_flags(CPPFLAGS preprocessor_flags)
    quenvoria_hardening_flags(CXXFLAGS compiler_flags)
    quenvoria_hardening_flags(LDFLAGS linker_flags)

    set(built_into_program "")
    quenvoria_targets_built_into(Project1 built_into_program)
    foreach(target IN LISTS built_into_program)
        target_compile_options(${target} PRIVATE ${preprocessor_flags} ${compiler_flags})
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endforeach()

    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    target_link_options(Project1 PRIVATE ${linker_flags})
    message(STATUS "Hardened with Debian's flags: ${built_into_program}")
endif()
