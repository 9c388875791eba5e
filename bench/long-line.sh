#!/usr/bin/env bash
# One line of 10 MB against 10 MB of short lines: the time from the start of
# the process to its box on the screen, and to the moment it has nothing
# left to do (no CPU time used for a second). Prints a Markdown section.
# Needs an X display (DISPLAY); bench.sh calls it with its own.
#
#   bench/long-line.sh VOSPERIN MAP_WATCH RUNS
set -euo pipefail
vosperin=$1 watch=$2 runs=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

line='The quick brown fox jumps over the lazy dog; pack my box with five dozen jugs.'
yes "$line" | head -c 10M | sed 's/$/\r/' >"$work/short-lines.txt" || true
yes "$line" | head -c 10M | tr '\n' ' ' >"$work/one-line.txt" || true

median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for run in $(seq "$runs"); do
  for file in short-lines one-line; do
    # "<ms to box> <size> <ms to idle>", or nothing within two minutes.
    if timing=$("$watch" --idle 120 "$vosperin" "$work/$file.txt" 2>/dev/null); then
      read -r box _ idle <<<"$timing"
      echo "$file $box $idle" >>"$work/times"
      printf 'round %d/%d  %-11s box %8s ms  idle %8s ms\n' "$run" "$runs" \
        "$file" "$box" "$idle" >&2
    fi
  done
done

column_median() {
  awk -v f="$1" -v c="$2" '$1 == f { print $c }' "$work/times" | median
}
short_box=$(column_median short-lines 2)
long_box=$(column_median one-line 2)
echo "## One long line"
echo
echo "The same 10 MB of prose as CR LF lines of 80 bytes and as one line, on"
echo "the same display; median of $runs runs. Idle: from the start until the"
echo "last CPU time the process used before a second without any."
echo
echo "| File | Time to box (ms) | Time until idle (ms) |"
echo "|---|---:|---:|"
for file in short-lines one-line; do
  echo "| 10 MB, $file | $(column_median "$file" 2) | $(column_median "$file" 3) |"
done
echo
echo "| Target | Figure | Verdict |"
echo "|---|---:|---|"
awk -v a="$long_box" -v b="$short_box" 'BEGIN {
  r = a / b
  printf "| one line within 2x the short lines to the box | %.2fx | %s |\n",
    r, (r <= 2) ? "met" : "**missed**" }'
