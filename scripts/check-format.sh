#!/usr/bin/env bash
# Fails, naming each file, when a C++ file of the tree does not follow
# .clang-format. Usage: scripts/check-format.sh [clang-format program]
set -euo pipefail
cd "$(dirname "$0")/.."
format=${1:-clang-format-14}
status=0
while IFS= read -r -d '' file; do
  if ! "$format" --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file (run: $format -i $file)" >&2
    status=1
  fi
done < <(git ls-files -z '*.cc' '*.h' '*.cpp' 2>/dev/null ||
  find . -path ./build\* -prune -o \( -name '*.cc' -o -name '*.h' \) -print0)
[ "$status" -eq 0 ] && echo "every C++ file follows .clang-format"
exit "$status"
