#!/usr/bin/env bash
# Builds the Debian packages build-deb/vosperin_VERSION_ARCH.deb (the
# program, its terminal box and standard error) and
# build-deb/vosperin-desktop_VERSION_ARCH.deb (the Qt module for the
# desktop box) from one build: release mode with Debian's hardening flags,
# laid out under /usr and packed by CPack, one package per component.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-deb"
"$here/scripts/install-packages.sh" package >&2

# The flags Debian builds its own packages with, every hardening included,
# and the fortified functions at the level that also checks a buffer whose
# size is known only as the program runs (a read into a buffer at an
# offset), which GCC 12 has.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS | sed 's/-D_FORTIFY_SOURCE=2/-D_FORTIFY_SOURCE=3/')
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $cppflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_INSTALL_PREFIX=/usr -DVOSPERIN_TESTS=OFF -DVOSPERIN_DEBIAN_LAYOUT=ON
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/vosperin_*.deb "$build"/vosperin-desktop_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/vosperin_*.deb "$build"/vosperin-desktop_*.deb
