#!/usr/bin/env bash
# The desktop box under a screen reader: its own Xvfb display and its own
# D-Bus session, in which screen_reader.py starts the accessibility bus,
# reads the box through AT-SPI and presses a button through it.
#   screen_reader_test.sh path/to/vosperin
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../lib.sh"
program=$(find_program "$1")
make_work
start_display 1024x768x24 || exit 1
timeout 120 dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" \
  "$program" "$work"
