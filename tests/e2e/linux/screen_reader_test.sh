#!/usr/bin/env bash
# The desktop box under a screen reader: its own Xvfb display and its own
# D-Bus session, in which screen_reader.py starts the accessibility bus,
# reads the box through AT-SPI and presses a button through it.
#   screen_reader_test.sh path/to/vosperin
set -u
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/xvfb.sh"
work=$(mktemp -d)
cleanup() {
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT
xvfb_start 1024x768x24 || exit 1
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
timeout 120 dbus-run-session -- /usr/bin/python3 "$here/screen_reader.py" \
  "$program" "$work"
