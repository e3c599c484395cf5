include_guard(GLOBAL)

# quenvoria_node_generator(<target> SOURCES <file>... LIBRARIES <library>... OUTPUT <file>
#                          COMMENT <text>)
# Builds the program <target> from SOURCES with emscripten and runs it under node at build time
# as `<target> <OUTPUT>`: it writes OUTPUT straight to the disk of the machine that runs it
# (NODERAWFS). The file is made again whenever the program changes.
function(quenvoria_node_generator target)
    cmake_parse_arguments(PARSE_ARGV 1 generator "" "OUTPUT;COMMENT" "SOURCES;LIBRARIES")
    add_executable(${target} ${generator_SOURCES})
    target_link_libraries(${target} PRIVATE ${generator_LIBRARIES})
    target_link_options(${target} PRIVATE -sNODERAWFS=1)
    add_custom_command(OUTPUT "${generator_OUTPUT}"
        COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}> "${generator_OUTPUT}"
        DEPENDS ${target}
        COMMENT "${generator_COMMENT}"
        VERBATIM)
endfunction()
