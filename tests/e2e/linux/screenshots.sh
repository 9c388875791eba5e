#!/usr/bin/env bash
# Captures the desktop box and the missing-file dialog for the README, each
# as its own window on a private Xvfb display (no window manager, so no
# title bar):
#   docs/screenshots/linux-box.png    vosperin /T=Hello /F=64 notes.txt
#   docs/screenshots/linux-error.png  vosperin missing.txt
# Usage: tests/e2e/linux/screenshots.sh [path/to/vosperin]
set -euo pipefail
source "$(dirname "$0")/../../lib.sh"
program=$(find_program "${1:-}")
out="$repo_root/docs/screenshots"
mkdir -p "$out"
make_work
start_display 1024x768x24 -noreset

printf '%s\r\n' \
  'Vosperin shows a text file in one message box.' \
  'On the desktop it is a Qt box laid out like the Windows one.' \
  '' \
  '日本語の文も、そのまま表示されます。' \
  'Markup such as <b>this</b> & that shows as it stands.' >"$work/notes.txt"

# shot NAME ARGS...: runs vosperin, captures its window, presses Enter.
shot() {
  local name=$1 window='' pid
  shift
  (cd "$work" && LC_ALL=C.UTF-8 exec "$program" "$@" 2>/dev/null) &
  pid=$!
  wait_until 10 box_window || { echo "no window for $name" >&2; exit 1; }
  sleep 0.3  # Let the first paint finish.
  # Without the time stamps the same box gives the same file.
  import -window "$window" -define png:exclude-chunks=date,time \
    "$out/$name.png"
  timeout 5 xdotool windowfocus --sync "$window" key Return
  finish "$pid" || true
  echo "$out/$name.png"
}

shot linux-box /T=Hello /F=64 notes.txt
shot linux-error missing.txt
