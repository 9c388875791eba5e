#!/usr/bin/env bash
# Installs the Debian packages that building, running or testing Vosperin
# needs, and only those that are missing. Usage:
#   scripts/install-packages.sh run|package|test|bench|icon|corpus
set -euo pipefail

# To build and run the Linux program.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-wayland libgl-dev libxcb1-dev libwayland-dev libncurses-dev
  locales fonts-noto-cjk gettext
)
# To build the Debian package (./package.sh): CPack finds the libraries the
# program needs with dpkg-shlibdeps, which reads them with file.
package_packages=(
  "${run_packages[@]}"
  dpkg-dev file
)
# To run every test: unit tests (ICU gives them the Unicode character
# properties), the Qt layer, the desktop end to end, the
# terminal box, the Windows builds under Wine, the box on a headless Wayland
# compositor, and the Debian package checked and installed into a fresh
# Debian root; and the manual page read as text.
test_packages=(
  "${package_packages[@]}"
  googletest libgtest-dev libicu-dev
  xvfb xdotool xclip x11-utils imagemagick tmux
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 icoutils zip
  clang libclang-rt-14-dev clang-format-14
  weston lintian debootstrap groff-base
  qt6-translations-l10n dbus at-spi2-core python3-pyatspi
)
# For ./bench.sh only (never CI): Google Benchmark, the window watcher, the
# peers the box is timed against, peak memory, the profiler, the plot and the
# terminal the terminal box is timed in, and the Windows build under Wine
# beside a program that only calls MessageBoxA.
bench_packages=(
  "${run_packages[@]}"
  libbenchmark-dev libx11-dev xvfb x11-utils gxmessage zenity yad
  time valgrind gnuplot-nox dbus tmux
  g++-mingw-w64-x86-64 wine wine64
)
# For icons/make-icon.sh only: the icon drawn from its SVG.
icon_packages=(librsvg2-bin icoutils)
# For bench/charsets/corpus.sh only (never CI): the translated manual pages
# and catalogs the corpus is taken from, the locales' sources, and the two
# detectors the program's reading is held against.
corpus_packages=(
  "${run_packages[@]}"
  man-db groff-base gettext locales iso-codes libicu-dev uchardet python3
  manpages-cs manpages-da manpages-de manpages-el manpages-es manpages-fi
  manpages-fr manpages-hu manpages-id manpages-it manpages-ja manpages-mk
  manpages-nb manpages-nl manpages-pl manpages-pt manpages-pt-br manpages-ro
  manpages-ru manpages-sr manpages-sv manpages-tr manpages-uk manpages-vi
  manpages-zh
)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  bench) wanted=("${bench_packages[@]}") ;;
  icon) wanted=("${icon_packages[@]}") ;;
  corpus) wanted=("${corpus_packages[@]}") ;;
  *) echo "usage: $0 run|package|test|bench|icon|corpus" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
    missing+=("$package")
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests also run in Japanese locales: UTF-8, and Shift_JIS (code page
# 932), in en_US.UTF-8, where Wine's ANSI code page is 1252, and the
# buttons' captions in German and French, and in ru_RU.UTF-8 (Wine's code
# page 1251) for Cyrillic files; pt_BR.UTF-8 and pt_PT.UTF-8 find Brazil's
# and Portugal's catalogs; ar_EG, th_TH, el_GR and et_EE give Wine the
# ANSI code pages 1256, 874, 1253 and 1257; the benchmark runs every round in
# ja_JP.UTF-8 too. localedef warns that Shift_JIS is not ASCII compatible;
# -c makes it write the locale anyway.
if [ "$1" = test ] || [ "$1" = bench ]; then
  for wanted_locale in ja_JP.UTF-8:UTF-8 ja_JP.SJIS:SHIFT_JIS \
    en_US.UTF-8:UTF-8 de_DE.UTF-8:UTF-8 fr_FR.UTF-8:UTF-8 \
    ru_RU.UTF-8:UTF-8 pt_BR.UTF-8:UTF-8 pt_PT.UTF-8:UTF-8 \
    ar_EG.UTF-8:UTF-8 th_TH.UTF-8:UTF-8 el_GR.UTF-8:UTF-8 \
    et_EE.UTF-8:UTF-8; do
    name=${wanted_locale%%:*}
    locale -a | grep -qix "$(echo "$name" | sed 's/UTF-8/utf8/')" ||
      "${sudo[@]}" localedef -c -f "${wanted_locale#*:}" \
        -i "${name%%.*}" "$name" ||
      true
  done
fi
