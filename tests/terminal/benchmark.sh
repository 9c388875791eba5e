#!/usr/bin/env bash
# Prints how long the terminal box takes to appear, to scroll to the end
# and a page back, and to close for large files, and the program's peak
# memory, beside the same run with no
# terminal (the reader alone). Figures only: nothing here fails on a slow
# machine. Not run by CTest.
#
# Usage: tests/terminal/benchmark.sh [path/to/vosperin]
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
program=$(find_program "${1:-}")
make_work
# The figures are timed to a hundredth of a second.
WAIT_EVERY=0.01

# 10 MB of short lines, and 10 MB in one line with no break.
sentence='The quick brown fox jumps over the lazy dog. '
head -c $((10 * 1024 * 1024)) <(yes "$sentence$sentence$sentence") >"$work/lines.txt"
head -c $((10 * 1024 * 1024)) <(yes "word" | tr '\n' ' ') >"$work/one-line.txt"

now() { date +%s.%N; }
elapsed() { awk -v start="$1" -v end="$(now)" 'BEGIN { print end - start }'; }

pane_changed() { [ "$(tmux_ capture-pane -p -t bench)" != "$1" ]; }
pane_shows() { tmux_ capture-pane -p -t bench | grep -q "$1"; }

# The time from a key until the pane changes.
key_time() {
  local before start
  before=$(tmux_ capture-pane -p -t bench)
  start=$(now)
  tmux_ send-keys -t bench "$1"
  wait_until 6 pane_changed "$before" || true
  elapsed "$start"
}

printf '%-14s %12s %12s %12s %12s %12s %14s\n' file "no terminal" \
  "box shown" "End" "Page Up" "box closed" "peak memory"
for file in lines.txt one-line.txt; do
  start=$(now)
  env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 \
    setsid -w "$program" "$work/$file" </dev/null >/dev/null 2>&1
  headless=$(elapsed "$start")

  rm -f "$work/time"
  tmux_next benchmark
  LC_ALL=C.UTF-8 tmux_ new-session -d -s bench -x 80 -y 24 \
    "env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 /usr/bin/time -f %M -o $work/time $program $work/$file; sleep 60"
  start=$(now)
  wait_until 12 pane_shows '\[ OK \]' || true
  shown=$(elapsed "$start")
  # End lays out the whole text once; a page back is a screenful.
  end=$(key_time End)
  page_up=$(key_time PPage)
  start=$(now)
  tmux_ send-keys -t bench Enter
  wait_until 12 test -s "$work/time" || true
  closed=$(elapsed "$start")
  printf '%-14s %11.2fs %11.2fs %11.2fs %11.2fs %11.2fs %11d KB\n' "$file" \
    "$headless" "$shown" "$end" "$page_up" "$closed" "$(tail -1 "$work/time")"
done
