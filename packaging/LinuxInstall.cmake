# Where a Linux desktop and Debian look for the program's files besides the executable.

# Desktop integration: launcher entry, icon and software-centre metadata.
# The entry and the metadata take the program's names from cmake/BuildInfo.cmake.
configure_file("${resources_dir}/linux/quenvoria.desktop.in"
               "${CMAKE_CURRENT_BINARY_DIR}/${QUENVORIA_APP_ID}.desktop" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${QUENVORIA_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
set(icons "quenvoria.png|128x128|png" "quenvoria-48.png|48x48|png" "quenvoria.svg|scalable|svg")
foreach(icon IN LISTS icons)
    string(REPLACE "|" ";" icon "${icon}")
    list(GET icon 0 file)
    list(GET icon 1 size)
    list(GET icon 2 kind)
    install(FILES "${resources_dir}/icons/${file}"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps"
            RENAME "${QUENVORIA_APP_ID}.${kind}")
endforeach()
configure_file("${resources_dir}/linux/quenvoria.metainfo.xml.in"
               "${CMAKE_CURRENT_BINARY_DIR}/${QUENVORIA_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${QUENVORIA_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# Debian wants the changelog and the manual page compressed, reproducibly (no name, no time).
set(doc_dir "${CMAKE_INSTALL_DATADIR}/doc/quenvoria")
set(changelog_gz "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz")
set(manpage_gz "${CMAKE_CURRENT_BINARY_DIR}/quenvoria.1.gz")
foreach(pair "changelog|${changelog_gz}" "quenvoria.1|${manpage_gz}")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 compressed)
    add_custom_command(OUTPUT "${compressed}"
        COMMAND gzip -9nc "${CMAKE_CURRENT_SOURCE_DIR}/${source}" > "${compressed}"
        DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${source}"
        COMMENT "Compressing ${source}"
        VERBATIM)
endforeach()
add_custom_target(quenvoria_package_docs ALL DEPENDS "${changelog_gz}" "${manpage_gz}")
install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/copyright" "${changelog_gz}" DESTINATION "${doc_dir}")
install(FILES "${manpage_gz}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
