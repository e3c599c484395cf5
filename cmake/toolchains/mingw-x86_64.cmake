# 64-bit Windows with mingw-w64 (Debian's g++-mingw-w64-x86-64): the same program as a
# 64-bit build, which Wine can run on a 64-bit-only kernel, so the tests use it.
set(MINGW_TRIPLET x86_64-w64-mingw32)
include("${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake")
