#!/usr/bin/env bash
# Fails when a folder includes a folder its row below does not allow. Each
# #include "folder/File.h" of a C++ file is an edge from the file's folder to
# the included one. The table says which edges there may be: the core's
# folders over the seam, the seam over nothing, each platform layer over the
# seam and encoding/; nothing includes upward, so no folder can include one
# that includes it back (tsort checks that too).
#
# The entry points (main.cc, WinMain.cc), whose work is to hand the platform
# to the start-up pass, and the tests, which drive a folder from outside,
# may include any folder; so may the fuzzers and the benchmarks.
#
# Usage: scripts/check-includes.sh [--graph]
set -euo pipefail
cd "$(dirname "$0")/.."

# folder: the folders it may include.
allowed_edges='
app:                      cmdline text ui errors platform
cmdline:                  text errors platform
text:                     errors platform
ui:                       cmdline text errors platform
errors:                   platform
encoding:                 platform
platform:
platform/fake:            platform encoding
platform/linux:           platform encoding platform/linux/box platform/linux/memory
platform/linux/memory:
platform/linux/box:       platform encoding platform/linux/memory
platform/linux/qt:        platform encoding platform/linux/box
platform/linux/terminal:  platform encoding platform/linux/box
platform/win32:           platform encoding
'

# Every edge of the tree, as "from to" (the exempt files left out).
edges=$(
  { git ls-files -z '*.cc' '*.h' 2>/dev/null ||
    find . -path ./build\* -prune -o \( -name '*.cc' -o -name '*.h' \) -print0; } |
    while IFS= read -r -d '' file; do
      file=${file#./}
      case $file in
        */main.cc | */WinMain.cc | *_test.cc | fuzz/* | bench/* | tests/*) continue ;;
      esac
      from=$(dirname "$file")
      sed -n 's|^#include "\(.*\)/[^/]*"$|\1|p' "$file" |
        while IFS= read -r to; do
          [ "$from" = "$to" ] || echo "$from $to"
        done
    done | sort -u
)
if [ "${1:-}" = "--graph" ]; then
  echo "$edges"
fi

failed=0
while read -r from to; do
  [ -n "$from" ] || continue
  row=$(awk -v from="$from:" '$1 == from' <<<"$allowed_edges")
  if [ -z "$row" ]; then
    echo "no row for the folder $from (it includes $to)" >&2
    failed=1
  elif ! [[ " ${row#*:} " == *" $to "* ]]; then
    echo "$from includes $to, which its row does not allow" >&2
    failed=1
  fi
done <<<"$edges"

if ! loops=$(echo "$edges" | tsort 2>&1 >/dev/null) || [ -n "$loops" ]; then
  echo "folders that include each other:" >&2
  echo "$loops" >&2
  failed=1
fi
((failed == 0)) || exit 1
echo "every include is an edge of the table ($(grep -c . <<<"$edges") edges)"
