# What both mingw-w64 toolchains share. VOSPERIN_MINGW_TRIPLE names the
# target, for example x86_64-w64-mingw32.
set(CMAKE_SYSTEM_NAME Windows)
if(VOSPERIN_MINGW_TRIPLE MATCHES "^x86_64")
  set(CMAKE_SYSTEM_PROCESSOR AMD64)
else()
  set(CMAKE_SYSTEM_PROCESSOR x86)
endif()

# The POSIX thread model: GoogleTest needs std::mutex, which the win32
# model's library lacks. The threads library is linked in statically.
set(CMAKE_C_COMPILER ${VOSPERIN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VOSPERIN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VOSPERIN_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VOSPERIN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes go into the program itself, so that it needs no DLL
# beside it, only the system's own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
