# The program's names and the root of its web site, each written once, handed to the code by
# BuildInfo.h (written from cmake/BuildInfo.h.in with the project's version into the
# generated include folder every target reads). Included after project() by the top-level
# CMakeLists.txt and by the page tests' link probe, which builds the window's controller alone.

# Root of the maker's web site; every address the program opens or shows starts with it.
set(SiteBaseAddress "http://quenvoria.example/" CACHE STRING "Root address of the web site, http or https, ending with /")

set(QuenvoriaTitle "Quenvoria")
# The short Chinese name: the desktop launcher's, the software centre's and the installed online
# test's.
set(QuenvoriaShortName "色觉检测")
set(QuenvoriaId "Orlavinta")
set(QuenvoriaDesktopId "example.quenvoria.Quenvoria")
set(QuenvoriaOnlineTestPath "ChaXun/${QuenvoriaId}/")
set(QuenvoriaPlatePrefix "JpgImage_")
set(QuenvoriaInstanceName "Drelmocast")
set(QuenvoriaStyleName "Luna")
# The Windows program's file and product version, in its version block and manifest.
set(QuenvoriaFileVersion "1.0.0.0")

configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildInfo.h.in"
    "${QuenvoriaGeneratedIncludeDir}/BuildInfo.h" @ONLY)
