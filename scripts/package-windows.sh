#!/usr/bin/env bash
# Builds the Windows release archives vosperin-VERSION-win32.zip and
# vosperin-VERSION-win64.zip: each holds a folder vosperin-VERSION-winNN
# with the program, README.txt, LICENSE.txt and SHA256SUMS.
#   scripts/package-windows.sh [OUTPUT-DIR [BUILD-DIR]]
# OUTPUT-DIR defaults to out/, BUILD-DIR (the release builds, kept for the
# next run) to build-release/.
#
# The same sources give the same bytes, wherever they are built: the
# programs are built without debugging information and stripped, with no
# link time in their headers; every entry of an archive has the time of the
# last commit (or SOURCE_DATE_EPOCH), fixed permissions, no extra fields,
# and the entries come in a fixed order.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
output=$(mkdir -p "${1:-$here/out}" && cd "${1:-$here/out}" && pwd)
builds=$(mkdir -p "${2:-$here/build-release}" && cd "${2:-$here/build-release}" && pwd)
"$here/scripts/install-packages.sh" test

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$here" log -1 --format=%ct 2>/dev/null ||
    echo 315532800)  # Without a history: 1980-01-01, the first time a zip holds.
fi
stamp=$(TZ=UTC date -d "@$SOURCE_DATE_EPOCH" +%Y%m%d%H%M.%S)

# package WIDTH TRIPLE: builds one program and writes its archive.
package() {
  local width=$1 triple=$2 build version name folder
  build="$builds/win$width"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVOSPERIN_TESTS=OFF -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-s \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchains/mingw-$triple.cmake" >/dev/null
  cmake --build "$build" --target vosperin >/dev/null
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  name="vosperin-$version-win$width"
  folder="$build/archive/$name"
  rm -rf "$build/archive"
  mkdir -p "$folder"

  cp "$build/platform/win32/vosperin.exe" "$folder/vosperin.exe"
  # The texts with CR LF line ends, as Windows editors expect; the README
  # is the one written for Windows users.
  sed 's/$/\r/' "$here/packaging/windows/README.txt" >"$folder/README.txt"
  sed 's/$/\r/' "$here/LICENSE" >"$folder/LICENSE.txt"
  (cd "$folder" && sha256sum LICENSE.txt README.txt vosperin.exe >SHA256SUMS)
  chmod 0644 "$folder"/*
  chmod 0755 "$folder/vosperin.exe"
  touch -h -t "$stamp" "$folder"/*

  rm -f "$output/$name.zip"
  # -X: no extra fields (times, owners); -D: no folder entries; the time is
  # written in UTC.
  (cd "$build/archive" && LC_ALL=C TZ=UTC zip -q -X -D "$output/$name.zip" \
    "$name/LICENSE.txt" "$name/README.txt" "$name/SHA256SUMS" "$name/vosperin.exe")
  echo "$output/$name.zip"
}

package 32 i686
package 64 x86_64
