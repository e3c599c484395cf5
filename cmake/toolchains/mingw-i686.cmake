# 32-bit Windows with mingw-w64 (Debian's g++-mingw-w64-i686): the program that ships.
set(MINGW_TRIPLET i686-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake")
