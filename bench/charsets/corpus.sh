#!/usr/bin/env bash
# How well the program reads real translated text in every character set it
# may come in, against ICU's detector and uchardet: builds the corpus from
# Debian's translated manual pages and catalogs (bench/charsets/corpus.py),
# runs the three on every file and writes docs/bench/charsets.md. Not a test,
# and not part of ./bench.sh: about five minutes, after the packages.
#
#   bench/charsets/corpus.sh [path/to/vosperin]
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
"$here/scripts/install-packages.sh" corpus
program=${1:-}
if [ -z "$program" ]; then
  cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release
  cmake --build "$here/build-release" -j "$(nproc)" --target vosperin
  program=$here/build-release/platform/linux/vosperin
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The detector is a program of its own, built here: nothing of the
# project links ICU's detector.
g++ -O2 -o "$work/icu-detect" "$here/bench/charsets/IcuDetect.cc" \
  $(pkg-config --cflags --libs icu-uc icu-i18n)
python3 "$here/bench/charsets/corpus.py" make "$work/corpus"
python3 "$here/bench/charsets/corpus.py" run "$work/corpus" "$program" \
  "$work/icu-detect"
mkdir -p "$here/docs/bench"
{
  echo "Made by bench/charsets/corpus.sh at $(git -C "$here" rev-parse --short HEAD)."
  echo
  cat "$work/corpus/report.md"
  echo
  echo "## Where the texts come from"
  echo
  echo '| source | files |'
  echo '|---|---:|'
  tail -n +2 "$work/corpus/sources.tsv" | cut -f4 | sed 's|/[^/]*$||' |
    sort | uniq -c | sort -k2 | awk '{print "| " $2 " | " $1 " |"}'
} >"$here/docs/bench/charsets.md"
echo "written: docs/bench/charsets.md"
