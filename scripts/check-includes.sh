#!/usr/bin/env bash
# Fails when a folder includes, directly or through other folders, a folder
# that includes it back. Each #include "folder/File.h" of a C++ file is an
# edge from the file's folder to the included one; tsort finds any loop.
# Usage: scripts/check-includes.sh [--graph]
set -euo pipefail
cd "$(dirname "$0")/.."
edges=$(
  { git ls-files -z '*.cc' '*.h' 2>/dev/null ||
    find . -path ./build\* -prune -o \( -name '*.cc' -o -name '*.h' \) -print0; } |
    while IFS= read -r -d '' file; do
      from=$(dirname "${file#./}")
      sed -n 's|^#include "\(.*\)/[^/]*"$|\1|p' "$file" |
        while IFS= read -r to; do
          [ "$from" = "$to" ] || echo "$from $to"
        done
    done | sort -u
)
if [ "${1:-}" = "--graph" ]; then
  echo "$edges"
fi
if ! loops=$(echo "$edges" | tsort 2>&1 >/dev/null) || [ -n "$loops" ]; then
  echo "folders that include each other:" >&2
  echo "$loops" >&2
  exit 1
fi
echo "no folder includes a folder that includes it back"
