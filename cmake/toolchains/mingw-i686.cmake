# Cross-builds the 32-bit Windows program with mingw-w64 (Debian's
# g++-mingw-w64-i686). Nothing runs it here: the build only checks the
# program's header.
#   cmake -S . -B build-win32 \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-i686.cmake
set(VOSPERIN_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
