#!/usr/bin/env bash
# The terminal box on 1 KB, 10 MB and 100 MB of short lines, and on 10 MB in
# one line with no break, with no display, in C.UTF-8 and ja_JP.UTF-8: the
# time from the start of the process to its first screen (the buttons
# drawn), the time from End until the last line is in view (on the one
# line: until the pane changes), from Page Up after it until the pane
# changes, from Enter until the program has ended, and its peak memory.
#
#   bench/terminal-box.sh VOSPERIN PTY_WATCH RUNS CSV [MAP_WATCH]
#
# The first screen is timed by PTY_WATCH (bench/PtyWatch.cc) on a terminal
# of 80x24 of its own, from the start of the process, as MAP_WATCH times a
# window; End and the peak come from a run in a tmux pane of 80x24. With
# MAP_WATCH (bench/MapWatch.cc) and an X display (DISPLAY), each round also
# times the desktop box to its window on the same 100 MB, which the
# terminal's first screen is held against; each of the two after five
# seconds of rest. End, Page Up and the close come from the tmux run. bench/report.py DIR prints the figures of a CSV in DIR
# named terminal-box.csv.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/lib.sh"
source "$here/csv.sh"
vosperin=$(realpath "$1")
pty_watch=$(realpath "$2")
runs=$3
csv=$4
watch=${5:-}
[ -n "${DISPLAY:-}" ] || watch=
make_work
# The times are taken to a hundredth of a second.
WAIT_EVERY=0.01

# ASCII prose in lines of 136 bytes; the files are cut from one another so
# that they differ only in length.
sentence='The quick brown fox jumps over the lazy dog. '
yes "$sentence$sentence$sentence" | head -c 100M >"$work/100MB.txt" || true
head -c 10M "$work/100MB.txt" >"$work/10MB.txt"
head -c 1K "$work/100MB.txt" >"$work/1KB.txt"
# One line: a row near its end is found without the rows before it.
yes word | tr '\n' ' ' | head -c 10M >"$work/10MB-line.txt" || true

now() { date +%s.%N; }
elapsed() { awk -v start="$1" -v end="$(now)" 'BEGIN { print end - start }'; }
pane_shows() { tmux_ capture-pane -p -t bench 2>/dev/null | grep -q -- "$1"; }
pane_changed() { [ "$(tmux_ capture-pane -p -t bench 2>/dev/null)" != "$1" ]; }

# The seconds from KEY until the pane changes, or "-" when it did not
# within a minute.
key_time() {
  local before start
  before=$(tmux_ capture-pane -p -t bench 2>/dev/null)
  start=$(now)
  tmux_ send-keys -t bench "$1"
  if wait_until 60 pane_changed "$before"; then elapsed "$start"; else echo -; fi
}

# The first screen of FILE in LOCALE in seconds, or "-" when it never came.
first_screen() {
  local file=$1 locale=$2 ms
  if ms=$(LC_ALL=$locale "$pty_watch" 60 '[ OK ]' "$vosperin" \
      "$work/$file.txt" 2>/dev/null); then
    awk '{ print $1 / 1000 }' <<<"$ms"
  else
    echo -
  fi
}

# One run in tmux: "<End s> <Page Up s> <close s> <peak KB>" for FILE in
# LOCALE, on a tmux server of its own (tmux_next).
run_once() {
  local file=$1 locale=$2 start end page_up=- closed lines
  lines=$(awk 'END { print NR }' "$work/$file.txt")
  rm -f "$work/time"
  LC_ALL=$locale tmux_ new-session -d -s bench -x 80 -y 24 \
    "env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=$locale /usr/bin/time -f %M -o $work/time $vosperin $work/$file.txt; sleep 60"
  # A run whose box never came counts for nothing.
  if ! wait_until 60 pane_shows '\[ OK \]'; then
    echo "- - - -"
    return
  fi
  # The 1 KB text fits: End and Page Up move nothing, and there is nothing
  # to time. One line is in view whole, from its first row to its last.
  end=-
  if [ "$lines" -le 1 ]; then
    end=$(key_time End)
    page_up=$(key_time PPage)
  elif pane_shows "/$lines "; then
    start=$(now)
    tmux_ send-keys -t bench End
    wait_until 60 pane_shows "-$lines/$lines " || true
    end=$(elapsed "$start")
    page_up=$(key_time PPage)
  fi
  start=$(now)
  tmux_ send-keys -t bench Enter
  if wait_until 30 test -s "$work/time"; then closed=$(elapsed "$start"); else closed=-; fi
  echo "$end $page_up $closed $(tail -1 "$work/time")"
}

csv_start "$csv"
for run in $(seq "$runs"); do
  for locale in C.UTF-8 ja_JP.UTF-8; do
    for file in 1KB 10MB 100MB 10MB-line; do
      # The two boxes on 100 MB each start from rested memory, as the one
      # right after the other would find the memory the first gave back
      # still at hand (bench/NewMemory.cc says why that matters here).
      [ "$file" = 100MB ] && sleep 5
      shown=$(first_screen "$file" "$locale")
      tmux_next terminal-bench
      read -r end page_up closed peak <<<"$(run_once "$file" "$locale")"
      tmux_ kill-server 2>/dev/null || true
      csv_row "$csv" terminal "$locale" "$file" "$run" first_screen_s "$shown"
      csv_row "$csv" terminal "$locale" "$file" "$run" end_s "$end"
      csv_row "$csv" terminal "$locale" "$file" "$run" page_up_s "$page_up"
      csv_row "$csv" terminal "$locale" "$file" "$run" close_s "$closed"
      csv_row "$csv" terminal "$locale" "$file" "$run" peak_kb "$peak"
      if [ "$file" = 100MB ] && [ -n "$watch" ]; then
        sleep 5
        # "<ms to box> <size>", or nothing within two minutes.
        if timing=$(LC_ALL=$locale "$watch" 120 "$vosperin" "$work/$file.txt" \
            2>/dev/null); then
          csv_row "$csv" desktop "$locale" "$file" "$run" first_screen_s \
            "$(awk '{ print $1 / 1000 }' <<<"$timing")"
        fi
      fi
      printf 'round %d/%d  %-11s %-9s first screen %.5s s  End %.5s s  Page Up %.5s s  close %.5s s  peak %7s KB\n' \
        "$run" "$runs" "$locale" "$file" "$shown" "$end" "$page_up" "$closed" \
        "$peak"
    done
  done
done
