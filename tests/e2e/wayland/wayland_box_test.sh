#!/usr/bin/env bash
# The desktop box on Wayland end to end: the built program on Qt's Wayland
# platform, shown by Debian's weston running headless. The Wayland requests
# the program sends (WAYLAND_DEBUG=1) show its toplevel: the title, the
# application ID, and a drawn buffer once the compositor has configured it.
# A headless weston has no input device, so nothing can press a button:
# each row ends by stopping the compositor. Standard error holds no word of
# Qt's about it, and the box ends as its close button would: its
# status (VOSPERIN_EXIT=button) is the close answer, or 125 where the box has
# none (255 after an error dialog), never the "OK" of Qt's own status 1.
#   wayland_box_test.sh path/to/vosperin
set -u
source "$(dirname "$0")/../../lib.sh"
program=$(find_program "$1")
require_tools weston
make_work

weston_pid=
stop_weston() {
  [ -n "$weston_pid" ] && finish "$weston_pid" 0
  weston_pid=
}
at_exit stop_weston

# A runtime folder of our own holds the compositor's socket: no other
# Wayland session can be reached, and no other test meets this one.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=vosperin-e2e
unset DISPLAY WAYLAND_SOCKET LANG LANGUAGE LC_MESSAGES

mkdir "$work/files"
cd "$work/files" || exit 1
printf 'Hello\r\nworld\r\n' >notes.txt
printf 'x' >.txt
printf 'こんにちは、世界\r\n' >utf8.txt

failures=0
rows=0

# Whether the Wayland log $1 shows a buffer attached after the compositor's
# first configure was acknowledged: the box was drawn on the screen.
drawn() {
  grep -aA1000 'ack_configure' "$1" 2>/dev/null |
    grep -aq 'wl_surface@[0-9]*\.attach(wl_buffer@'
}

# The string the last request $2 (set_title, set_app_id) to the toplevel in
# the Wayland log $1 carried.
toplevel_string() {
  grep -ao "xdg_toplevel@[0-9]*\.$2(\".*\")\$" "$1" | tail -n1 |
    sed 's/^[^(]*("//; s/")$//'
}

# row NAME LOCALE ARGS TITLE STATUS
#   ARGS are split at spaces; TITLE is the toplevel's title; STATUS the
#   exit status once the compositor has gone.
row() {
  local name=$1 locale=$2 args=$3 title=$4 want_status=$5
  rows=$((rows + 1))
  local problems=() debug="$work/debug" pid
  weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
    --width=1024 --height=768 >"$work/weston.log" 2>&1 &
  weston_pid=$!
  wait_until 10 test -S "$XDG_RUNTIME_DIR/$socket"
  LC_ALL=$locale VOSPERIN_EXIT=button WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=1 "$program" $args >"$work/out" 2>"$debug" &
  pid=$!
  # Shown: configured by the compositor and a buffer drawn after that.
  wait_until 15 eval 'drawn "$debug" || ! kill -0 "$pid" 2>/dev/null'
  stop_weston
  finish "$pid"
  local status=$?
  ((FINISH_KILLED)) && problems+=("still running after the compositor stopped")

  local got_title got_id was_drawn=yes
  got_title=$(toplevel_string "$debug" set_title)
  got_id=$(toplevel_string "$debug" set_app_id)
  drawn "$debug" || was_drawn=
  [ -n "$was_drawn" ] ||
    problems+=("no buffer drawn after the compositor configured the box")
  [ "$got_title" = "$title" ] || problems+=("title «$got_title», wanted «$title»")
  [ "$got_id" = vosperin ] || problems+=("application ID «$got_id», wanted «vosperin»")
  [ "$status" = "$want_status" ] ||
    problems+=("status $status, wanted $want_status")
  # Standard error holds the program's own lines alone, those of
  # WAYLAND_DEBUG ("[time] wl_...") aside: an error dialog's, or none; Qt's
  # word that the connection broke stays out.
  local own
  own=$(grep -av '^\[' "$debug")
  if [ "$title" = Error ]; then
    [[ $own == "Error: "* ]] ||
      problems+=("standard error does not start with the dialog's caption")
  else
    [ -z "$own" ] || problems+=("standard error holds more than the program's lines")
  fi
  report_row "$name" "LC_ALL=$locale vosperin $args" || {
    # Standard error without the Wayland messages ("[time] wl_...").
    report_file "standard error was" <(grep -av '^\[' "$debug")
    [ -n "$was_drawn" ] || report_file "weston's log" "$work/weston.log"
  }
}

#   name                          locale       args                    title   status
row "caption given"               C.UTF-8      "/T=Notice /F=64 notes.txt" Notice 1
row "Yes No: no close answer"     C.UTF-8      "/F=4 notes.txt"        notes   125
row "OK Cancel: closed as Cancel" C.UTF-8      "/F=1 notes.txt"        notes   2
row "empty caption"               C.UTF-8      ".txt"                  ""      1
row "Japanese caption"            ja_JP.UTF-8  "/T=挨拶 utf8.txt"      "挨拶"  1
row "missing file: error dialog"  C.UTF-8      "gone.txt"              "Error" 255

echo "$((rows - failures)) of $rows rows passed"
[ "$failures" -eq 0 ]
