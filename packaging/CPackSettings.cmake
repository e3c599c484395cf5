# The program's packages: a Debian package on Linux, a zip archive for Windows.
if(WIN32)
    set(CPACK_GENERATOR "ZIP")
    # quenvoria.exe at the top of the archive, no folder around it.
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
    set(CPACK_GENERATOR "DEB")
    set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
endif()
set(CPACK_PACKAGE_NAME "quenvoria")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${QuenvoriaTitle}")
set(CPACK_PACKAGE_CONTACT "Quenvoria <packages@quenvoria.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${SiteBaseAddress}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")

# CPack puts the summary on the synopsis line and the description below it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour vision screening with dot plates")
set(CPACK_PACKAGE_DESCRIPTION
    "Quenvoria shows 36 pseudo-isochromatic dot plates one after another; for
each plate the user picks one of three readings. At the end it tells how
many answers were right and whether the colour vision looks flawless,
normal, or colour-blind or colour-weak. All its text is Simplified Chinese.")

set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries come from dpkg-shlibdeps; the window draws its Chinese text with the font, and
# Qt's own texts (the buttons of message boxes) come in Chinese from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, qt6-translations-l10n")

include(CPack)
