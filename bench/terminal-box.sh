#!/usr/bin/env bash
# The terminal box on 1 KB, 10 MB and 100 MB of short lines, in a tmux pane
# of 80x24 with no display: the time from the start of the process to its
# first screen (the buttons drawn), the time from End until the last line is
# in view, and the program's peak memory. Each figure beside its target.
# Prints a Markdown section; the runs go to standard error as they finish.
#
#   bench/terminal-box.sh VOSPERIN RUNS [MAP_WATCH]
#
# With MAP_WATCH (bench/MapWatch.cc) and an X display (DISPLAY), each round
# also times the desktop box to its window on the same 100 MB, which the
# terminal's first screen is held against.
set -euo pipefail
vosperin=$(realpath "$1")
runs=$2
watch=${3:-}
[ -n "${DISPLAY:-}" ] || watch=
work=$(mktemp -d)
# A server of its own for each run: a new one on a socket whose server is
# still ending would fail to start.
runs_done=0
socket="vosperin-terminal-bench-$$-0"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$work"' EXIT

# ASCII prose in lines of 136 bytes; the files are cut from one another so
# that they differ only in length.
sentence='The quick brown fox jumps over the lazy dog. '
yes "$sentence$sentence$sentence" | head -c 100M >"$work/100MB.txt" || true
head -c 10M "$work/100MB.txt" >"$work/10MB.txt"
head -c 1K "$work/100MB.txt" >"$work/1KB.txt"

now() { date +%s.%N; }
elapsed() { awk -v start="$1" -v end="$(now)" 'BEGIN { print end - start }'; }
median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Waits (at most 60 s, polling every 10 ms) until the pane shows PATTERN.
wait_for() {
  for _ in $(seq 6000); do
    tmux_ capture-pane -p -t bench 2>/dev/null | grep -q -- "$1" && return 0
    sleep 0.01
  done
  return 1
}

# One run: "<first screen s> <End s> <peak KB>" for FILE in LOCALE.
run_once() {
  local file=$1 locale=$2 start shown end lines
  lines=$(awk 'END { print NR }' "$work/$file.txt")
  rm -f "$work/time" "$work/start"
  # The clock starts in the pane, as the program does: the terminal's own
  # start is not the box's.
  LC_ALL=$locale tmux_ new-session -d -s bench -x 80 -y 24 \
    "date +%s.%N >$work/start; env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=$locale /usr/bin/time -f %M -o $work/time $vosperin $work/$file.txt; sleep 60"
  # A run whose box never came counts for nothing.
  if ! wait_for '\[ OK \]'; then
    tmux_ kill-server 2>/dev/null || true
    echo "- - -"
    return
  fi
  shown=$(elapsed "$(cat "$work/start")")
  # The 1 KB text fits: End moves nothing, and there is nothing to time.
  end=-
  if tmux_ capture-pane -p -t bench | grep -q "/$lines "; then
    start=$(now)
    tmux_ send-keys -t bench End
    wait_for "-$lines/$lines "
    end=$(elapsed "$start")
  fi
  tmux_ send-keys -t bench Enter
  for _ in $(seq 3000); do
    [ -s "$work/time" ] && break
    sleep 0.01
  done
  tmux_ kill-server 2>/dev/null || true
  echo "$shown $end $(tail -1 "$work/time")"
}

for run in $(seq "$runs"); do
  for locale in C.UTF-8 ja_JP.UTF-8; do
    for file in 1KB 10MB 100MB; do
      runs_done=$((runs_done + 1))
      socket="vosperin-terminal-bench-$$-$runs_done"
      read -r shown end peak <<<"$(run_once "$file" "$locale")"
      desktop=-
      if [ "$file" = 100MB ] && [ -n "$watch" ]; then
        # "<ms to box> <size>", or nothing within two minutes.
        timing=$(LC_ALL=$locale "$watch" 120 "$vosperin" "$work/$file.txt" \
          2>/dev/null) && desktop=$(awk '{ print $1 / 1000 }' <<<"$timing")
      fi
      echo "$locale $file $shown $end $peak $desktop" >>"$work/times"
      printf 'round %d/%d  %-11s %-5s first screen %.5s s  End %.5s s  peak %7s KB\n' \
        "$run" "$runs" "$locale" "$file" "$shown" "$end" "$peak" >&2
    done
  done
done

column_median() {
  awk -v l="$1" -v f="$2" -v c="$3" '$1 == l && $2 == f && $c != "-" {
    print $c }' "$work/times" | median
}

echo "## Terminal box"
echo
echo "Short lines of ASCII in a tmux pane of 80x24, no display; median of"
echo "$runs runs. First screen: from the start of the process until its"
echo "buttons are drawn. End: from the key until the last line is in view."
echo
echo "| Locale | File | First screen (s) | End (s) | Peak memory (KB) |"
echo "|---|---|---:|---:|---:|"
for locale in C.UTF-8 ja_JP.UTF-8; do
  for file in 1KB 10MB 100MB; do
    awk -v l="$locale" -v f="$file" -v t="$(column_median "$locale" "$file" 3)" \
      -v e="$(column_median "$locale" "$file" 4)" \
      -v p="$(column_median "$locale" "$file" 5)" 'BEGIN {
      printf "| %s | %s | %.3f | %s | %d |\n", l, f, t,
        (e == "-") ? "-" : sprintf("%.3f", e), p }'
  done
done
echo
echo "| Target | Locale | Figure | Verdict |"
echo "|---|---|---:|---|"
for locale in C.UTF-8 ja_JP.UTF-8; do
  end=$(column_median "$locale" 100MB 4)
  awk -v e="$end" -v l="$locale" 'BEGIN {
    printf "| End on 100 MB under 0.5 s | %s | %.3f s (%.2fx) | %s |\n",
      l, e, e / 0.5, (e < 0.5) ? "met" : "**missed**" }'
  small=$(column_median "$locale" 1KB 5)
  large=$(column_median "$locale" 100MB 5)
  awk -v s="$small" -v b="$large" -v l="$locale" 'BEGIN {
    r = (b - s) * 1024 / (100 * 1024 * 1024)
    printf "| 100 MB peak at most 1.25 bytes per byte above the 1 KB box | %s | %.2f (%.2fx) | %s |\n",
      l, r, r / 1.25, (r <= 1.25) ? "met" : "**missed**" }'
  desktop=$(column_median "$locale" 100MB 6)
  if [ "$desktop" != - ]; then
    shown=$(column_median "$locale" 100MB 3)
    awk -v t="$shown" -v d="$desktop" -v l="$locale" 'BEGIN {
      printf "| 100 MB first screen no slower than the desktop box (%.2f s) | %s | %.3f s (%.2fx) | %s |\n",
        d, l, t, t / d, (t <= d) ? "met" : "**missed**" }'
  fi
done
