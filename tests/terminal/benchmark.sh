#!/usr/bin/env bash
# Prints how long the terminal box takes to appear, to scroll to the end
# and a page back, and to close for large files, and the program's peak
# memory, beside the same run with no
# terminal (the reader alone). Figures only: nothing here fails on a slow
# machine. Not run by CTest.
#
# Usage: tests/terminal/benchmark.sh [path/to/vosperin]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$(realpath "${1:-$root/build/platform/linux/vosperin}")

work=$(mktemp -d)
socket="vosperin-benchmark-$$"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$work"' EXIT

# 10 MB of short lines, and 10 MB in one line with no break.
sentence='The quick brown fox jumps over the lazy dog. '
head -c $((10 * 1024 * 1024)) <(yes "$sentence$sentence$sentence") >"$work/lines.txt"
head -c $((10 * 1024 * 1024)) <(yes "word" | tr '\n' ' ') >"$work/one-line.txt"

now() { date +%s.%N; }
elapsed() { awk -v start="$1" -v end="$(now)" 'BEGIN { print end - start }'; }

# The time from a key until the pane changes.
key_time() {
  local before start
  before=$(tmux_ capture-pane -p -t bench)
  start=$(now)
  tmux_ send-keys -t bench "$1"
  for _ in $(seq 600); do
    [ "$(tmux_ capture-pane -p -t bench)" != "$before" ] && break
    sleep 0.01
  done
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
  tmux_ kill-server 2>/dev/null || true
  socket="vosperin-benchmark-$$-${file%.txt}"
  LC_ALL=C.UTF-8 tmux_ new-session -d -s bench -x 80 -y 24 \
    "env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 /usr/bin/time -f %M -o $work/time $program $work/$file; sleep 60"
  start=$(now)
  for _ in $(seq 600); do
    tmux_ capture-pane -p -t bench | grep -q '\[ OK \]' && break
    sleep 0.02
  done
  shown=$(elapsed "$start")
  # End lays out the whole text once; a page back is a screenful.
  end=$(key_time End)
  page_up=$(key_time PPage)
  start=$(now)
  tmux_ send-keys -t bench Enter
  for _ in $(seq 600); do
    [ -s "$work/time" ] && break
    sleep 0.02
  done
  closed=$(elapsed "$start")
  printf '%-14s %11.2fs %11.2fs %11.2fs %11.2fs %11.2fs %11d KB\n' "$file" \
    "$headless" "$shown" "$end" "$page_up" "$closed" "$(tail -1 "$work/time")"
done
