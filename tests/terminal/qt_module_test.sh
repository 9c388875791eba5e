#!/usr/bin/env bash
# Qt is loaded only where a display may be there: with no display the
# program runs without mapping a single Qt library, and where its desktop
# module cannot be loaded (not installed, or Qt missing on the machine) it
# falls back to the path with no display. Every row runs the program with no
# controlling terminal and checks standard error for the box's text, the exit
# status, and the libraries the dynamic loader reports (LD_DEBUG=libs).
#
# Usage: qt_module_test.sh path/to/vosperin
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
source "$here/fixtures.sh"
program=$(find_program "$1")
make_work
make_fixtures "$work"
# The program alone in a folder: its module is nowhere to be found.
mkdir "$work/alone"
cp "$program" "$work/alone/vosperin"
# An X display that is not there: a socket name nobody listens on.
no_display=":$((90000 + RANDOM))"

# Rows: name | program | environment (VAR=value ..., or "-" for none) |
# whether a Qt library may be loaded (yes/no).
cases=(
  # No display named at all: the module is not even looked for.
  "no display|$program|-|no"
  # A display named, but no module beside the program: as on a machine
  # without Qt, the text still goes to standard error.
  "no module|$work/alone/vosperin|DISPLAY=$no_display|no"
  # The module loads, finds that the display does not open, and the
  # program carries on without it.
  "display does not open|$program|DISPLAY=$no_display|yes"
)

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r name binary environment qt_allowed <<<"$row"
  settings=()
  [ "$environment" != - ] && read -r -a settings <<<"$environment"
  rm -f "$work"/ld.*
  (cd "$work/with" &&
    timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
      LC_ALL=C.UTF-8 LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/ld" \
      "${settings[@]}" setsid -w "$binary" notes.txt \
      </dev/null >"$work/out" 2>"$work/err")
  status=$?
  problems=()
  [ "$status" = 0 ] || problems+=("exit status $status, expected 0")
  grep -qxF 'notes: Hello from notes.txt' "$work/err" ||
    problems+=("standard error lacks the box's text")
  loaded=$(cat "$work"/ld.* 2>/dev/null | grep -o 'calling init: [^ ]*' |
    grep -c 'libQt6' || true)
  cat "$work"/ld.* 2>/dev/null | grep -q 'calling init' ||
    problems+=("the dynamic loader reported nothing")
  [ "$qt_allowed" = no ] && [ "$loaded" -ne 0 ] &&
    problems+=("$loaded Qt libraries were loaded")
  report_row "$name" || report_file "standard error was" "$work/err"
done
echo "$failures of ${#cases[@]} rows failed"
((failures == 0))
