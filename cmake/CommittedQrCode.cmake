# The QR code of the mobile version and the address it must encode: this build's online test.
# The committed picture, resources/images/qrcode.png, encodes the address written beside it in
# qrcode.address; the picture generator writes both together (tools/picturegen/README.md).
# A build whose address differs must draw its own picture or refuse to build, never carry a code
# that leads elsewhere.
set(QuenvoriaOnlineTestAddress "${SiteBaseAddress}${QuenvoriaOnlineTestPath}")
set(QuenvoriaCommittedQrCode "${PROJECT_SOURCE_DIR}/resources/images/qrcode.png")

set(committedAddressFile "${PROJECT_SOURCE_DIR}/resources/images/qrcode.address")
file(READ "${committedAddressFile}" QuenvoriaCommittedQrCodeAddress)
string(STRIP "${QuenvoriaCommittedQrCodeAddress}" QuenvoriaCommittedQrCodeAddress)
# Redrawing the committed pictures changes the answer: configure again when it happens.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${committedAddressFile}")
unset(committedAddressFile)

if(QuenvoriaCommittedQrCodeAddress STREQUAL QuenvoriaOnlineTestAddress)
    set(QuenvoriaCommittedQrCodeFits TRUE)
else()
    set(QuenvoriaCommittedQrCodeFits FALSE)
endif()

# Stops the configuration when the committed picture does not encode this build's address;
# `build` says which build cannot draw a picture of its own, and why.
function(quenvoria_require_committed_qr_code build)
    if(QuenvoriaCommittedQrCodeFits)
        return()
    endif()
    message(FATAL_ERROR
        "The committed QR code (resources/images/qrcode.png) encodes "
        "\"${QuenvoriaCommittedQrCodeAddress}\" (resources/images/qrcode.address), but this "
        "build's online test is at \"${QuenvoriaOnlineTestAddress}\" (SiteBaseAddress "
        "\"${SiteBaseAddress}\"). ${build} cannot draw a QR code of its own, and carrying the "
        "committed one would send phones to the wrong site. Either configure with the "
        "SiteBaseAddress the committed picture was drawn for, or redraw the committed pictures "
        "for this address in a Linux build with QUENVORIA_BUILD_TOOLS on "
        "(cmake --build <build-dir> --target regenerate_pictures) and configure again.")
endfunction()
