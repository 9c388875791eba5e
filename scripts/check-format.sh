#!/usr/bin/env bash
# Fails, naming each file, when a C++ file of the tree does not follow
# .clang-format. Usage: scripts/check-format.sh [clang-format program]
set -euo pipefail
cd "$(dirname "$0")/.."
format=${1:-clang-format-14}
mapfile -d '' files < <(git ls-files -z '*.cc' '*.h' '*.cpp' 2>/dev/null ||
  find . -path ./build\* -prune -o \( -name '*.cc' -o -name '*.h' \) -print0)
# One run over every file; each place off the format is reported as
# "file:line:column: error: code should be clang-formatted".
if report=$("$format" --dry-run -Werror "${files[@]}" 2>&1); then
  echo "every C++ file follows .clang-format (${#files[@]} files)"
  exit 0
fi
echo "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be.*/\1/p' |
  sort -u | while IFS= read -r file; do
    echo "not formatted: $file (run: $format -i $file)" >&2
  done
exit 1
