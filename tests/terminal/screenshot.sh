#!/usr/bin/env bash
# Captures the terminal box for the README: vosperin in an 80x24 tmux pane
# with no display, read back with "tmux capture-pane -p" into
# docs/screenshots/terminal-box.txt, and drawn as
# docs/screenshots/terminal-box.png when ImageMagick is there.
#
# Usage: tests/terminal/screenshot.sh [path/to/vosperin]
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
program=$(find_program "${1:-}")
out="$repo_root/docs/screenshots"
mkdir -p "$out"
make_work
tmux_next screenshot

printf '%s\r\n' \
  'Vosperin shows a text file in one message box.' \
  'With no display it draws the box in the terminal, like this.' \
  '' \
  '日本語も二桁の幅で折り返します。' \
  $'Control characters stay visible: \033[2J' >"$work/notes.txt"

LC_ALL=C.UTF-8 tmux_ new-session -d -s shot -x 80 -y 24 \
  "cd $work && env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 $program /F=35 notes.txt; sleep 60"
pane_shows() { tmux_ capture-pane -p -t shot | grep -q "$1"; }
wait_until 5 pane_shows Cancel || true
tmux_ capture-pane -p -t shot >"$out/terminal-box.txt"
tmux_ send-keys -t shot Escape

made=""
if command -v convert >/dev/null; then
  # DejaVu Sans Mono for the Latin letters and the frame, the CJK font for
  # Japanese, spaced out so that each character fills its two cells (a
  # DejaVu cell is 0.602 em: 2714/1024 pt more per character at 13 pt).
  # "&", "<" and ">" are markup to Pango.
  text=$(sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g' "$out/terminal-box.txt" |
    perl -CSD -pe 's/([\p{Ea=W}\p{Ea=F}]+)/<span letter_spacing="2714">$1<\/span>/g')
  convert -background '#101010' \
    pango:"<span font='DejaVu Sans Mono, Noto Sans Mono CJK JP 13' foreground='#e0e0e0'>$text</span>" \
    -bordercolor '#101010' -border 12 -strip -define png:exclude-chunks=date,time \
    "$out/terminal-box.png"
  made=" and terminal-box.png"
fi
echo "wrote $out/terminal-box.txt$made"
