#!/usr/bin/env bash
# One line of 10 MB against 10 MB of short lines: the time from the start of
# the process to its box on the screen, and to the moment it has nothing
# left to do (no CPU time used for a second). Needs an X display (DISPLAY);
# bench.sh runs it on its own.
#
#   bench/long-line.sh VOSPERIN MAP_WATCH RUNS CSV
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/lib.sh"
source "$here/csv.sh"
vosperin=$1 watch=$2 runs=$3 csv=$4
make_work

line='The quick brown fox jumps over the lazy dog; pack my box with five dozen jugs.'
yes "$line" | head -c 10M | sed 's/$/\r/' >"$work/short-lines.txt" || true
yes "$line" | head -c 10M | tr '\n' ' ' >"$work/one-line.txt" || true

csv_start "$csv"
for run in $(seq "$runs"); do
  for file in short-lines one-line; do
    # "<ms to box> <size> <ms to idle>", or nothing within two minutes.
    if timing=$("$watch" --idle 120 "$vosperin" "$work/$file.txt" 2>/dev/null); then
      read -r box _ idle <<<"$timing"
      csv_row "$csv" vosperin - "$file" "$run" box_ms "$box"
      csv_row "$csv" vosperin - "$file" "$run" idle_ms "$idle"
      printf 'round %d/%d  %-11s box %8s ms  idle %8s ms\n' "$run" "$runs" \
        "$file" "$box" "$idle"
    fi
  done
done
