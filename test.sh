#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-packages.sh" test

jobs=$(nproc)
cmake -S "$here" -B "$here/build" -G Ninja -DVOSPERIN_TESTS=ON
cmake --build "$here/build" -j "$jobs"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")

# The Debian packages, built as ./package.sh builds them: lintian must find
# no error or warning in them, their documents are compressed as Debian
# wants, and apt-get installs them into a fresh Debian 12 root,
# the program alone (no Qt: the terminal box, and standard error headless)
# and with the desktop module (the box on a display) (tests/package). The
# root is made once and kept in build-deb/cache.
"$here/package.sh" deb
bash "$here/tests/package/package_test.sh" "$here"/build-deb/vosperin_*.deb \
  "$here"/build-deb/vosperin-desktop_*.deb "$here/build-deb/cache"

# Sanitizers: the core, character-set, Linux, box-model and terminal-text
# unit tests and the bad-input table (tests/badinput) once more, built with
# AddressSanitizer and UndefinedBehaviorSanitizer; any report fails the run.
asan="$here/build-asan"
cmake -S "$here" -B "$asan" -G Ninja -DVOSPERIN_TESTS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build "$asan" -j "$jobs" \
  --target vosperin_core_tests vosperin_encoding_tests vosperin_linux_tests \
  vosperin_box_tests vosperin_terminal_tests vosperin
"$asan/vosperin_core_tests"
"$asan/encoding/vosperin_encoding_tests"
"$asan/platform/linux/vosperin_linux_tests"
"$asan/platform/linux/box/vosperin_box_tests"
"$asan/platform/linux/terminal/vosperin_terminal_tests"
VOSPERIN_SANITIZED=1 bash "$here/tests/badinput/badinput.sh" \
  "$asan/platform/linux/vosperin"

# Fuzzing: each libFuzzer target (fuzz/) runs for 25 seconds from its seeds
# in fuzz/corpus/, with the sanitizers on (clang).
fuzz="$here/build-fuzz"
cmake -S "$here" -B "$fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DVOSPERIN_TESTS=OFF -DVOSPERIN_FUZZ=ON
cmake --build "$fuzz" -j "$jobs" --target vosperin_fuzzers
ctest --test-dir "$fuzz/fuzz" --output-on-failure -j "$jobs"

# Windows: the 64-bit program and its tests cross-built with mingw-w64 and
# run under Wine: the core and layer unit tests, the end-to-end table
# (tests/wine), the program's header and resources. The 32-bit program is
# built and its header and resources checked; the kernel here cannot run it.
win64="$here/build-win64"
cmake -S "$here" -B "$win64" -G Ninja -DVOSPERIN_TESTS=ON \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchains/mingw-x86_64.cmake"
cmake --build "$win64" -j "$jobs"
(source "$here/tests/wine/session.sh" && wine_prefix_ready "$win64/wine" &&
  cd "$win64" && ctest --output-on-failure -j "$jobs")
win32="$here/build-win32"
cmake -S "$here" -B "$win32" -G Ninja -DVOSPERIN_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchains/mingw-i686.cmake"
cmake --build "$win32" -j "$jobs" --target vosperin
"$here/tests/wine/check-pe.sh" i686-w64-mingw32-objdump \
  "$win32/platform/win32/vosperin.exe" i386
"$here/tests/wine/check-resources.sh" "$win32/platform/win32/vosperin.exe" \
  "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$win32/CMakeCache.txt")"

# The Windows release archives, built twice from scratch in two folders:
# the same bytes both times, and the programs in them carry the resources.
package="$here/build-package"
rm -rf "$package"
for run in first second; do
  "$here/package.sh" windows "$package/$run" "$package/$run/builds"
done
for archive in "$package"/first/*.zip; do
  cmp "$archive" "$package/second/${archive##*/}"
  echo "reproducible: ${archive##*/} ($(stat -c %s "$archive") bytes)"
done
for width in 32 64; do
  "$here/tests/wine/check-resources.sh" \
    "$package/first/builds/win$width/platform/win32/vosperin.exe" \
    "$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$package/first/builds/win$width/CMakeCache.txt")"
done
