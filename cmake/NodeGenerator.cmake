include_guard(GLOBAL)

# quenvoria_node_generator(<target> SOURCES <file>... LIBRARIES <library>... OUTPUT <file>
#                          [ARGUMENTS <argument>...] [DEPENDS <file>...] COMMENT <text>)
# Builds the program <target> from SOURCES with emscripten and runs it under node at build time
# as `<target> <OUTPUT> <ARGUMENTS>...`: it reads and writes straight on the disk of the machine
# that runs it (NODERAWFS). The file is made again whenever the program or DEPENDS change.
function(quenvoria_node_generator target)
    cmake_parse_arguments(PARSE_ARGV 1 generator "" "OUTPUT;COMMENT"
        "SOURCES;LIBRARIES;ARGUMENTS;DEPENDS")
    add_executable(${target} ${generator_SOURCES})
    target_link_libraries(${target} PRIVATE ${generator_LIBRARIES})
    target_link_options(${target} PRIVATE -sNODERAWFS=1)
    add_custom_command(OUTPUT "${generator_OUTPUT}"
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}> "${generator_OUTPUT}"
            ${generator_ARGUMENTS}
        DEPENDS ${target} ${generator_DEPENDS}
        COMMENT "${generator_COMMENT}"
        VERBATIM)
endfunction()
