# Where a Linux desktop and Debian look for the program's files besides the executable.

# Desktop integration: launcher entry, icon and software-centre metadata.
install(FILES "${resources_dir}/linux/${QUENVORIA_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${resources_dir}/icons/quenvoria.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps"
        RENAME "${QUENVORIA_APP_ID}.png")
configure_file("${resources_dir}/linux/${QUENVORIA_APP_ID}.metainfo.xml.in"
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
