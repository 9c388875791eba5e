# Cross-builds the 64-bit Windows program with mingw-w64 (Debian's
# g++-mingw-w64-x86-64). Its tests run under wine64:
#   cmake -S . -B build-win64 \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-x86_64.cmake
set(VOSPERIN_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)

# CTest runs the Windows test programs through wine64. The kernel here runs
# no 32-bit programs, so only this build has an emulator.
find_program(VOSPERIN_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT VOSPERIN_WINE64)
  find_program(VOSPERIN_WINE64 NAMES wine64)
endif()
if(VOSPERIN_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VOSPERIN_WINE64})
endif()
