#!/usr/bin/env bash
# The README's first examples run as typed, on a machine with neither a
# display nor a terminal: each command ends by itself, its text reaches
# standard error under its caption, and the question says that nobody can
# answer it (status 255 with VOSPERIN_EXIT=button, as after an error dialog).
#
# Usage: readme_examples_test.sh path/to/vosperin path/to/README.md
set -uo pipefail

source "$(dirname "$0")/../lib.sh"
program=$(find_program "$1")
readme=$(realpath "$2")
make_work
mkdir "$work/bin"
ln -s "$program" "$work/bin/vosperin"

# The first shell block after the "Three examples" heading, as printed.
awk '/^## Three examples/ { found = 1 }
     found && /^```sh/ { inside = 1; next }
     inside && /^```/ { exit }
     inside { print }' "$readme" >"$work/examples.sh"
[ -s "$work/examples.sh" ] || { echo "FAIL: no examples found" >&2; exit 1; }

cd "$work"
timeout -k 5 60 setsid env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  LC_ALL=C.UTF-8 LANGUAGE= PATH="$work/bin:$PATH" \
  bash examples.sh </dev/null >stdout 2>stderr
status=$?

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
[ "$status" -eq 0 ] || fail "the examples ended with status $status"
os_release_line=$(head -n 1 /etc/os-release)
for expected in "os-release: $os_release_line" "Disks: Filesystem" \
  "Update: Install the update now?" \
  "Error: Vosperin: no display or terminal to ask"; do
  # Each at the start of a line: the caption is the file's own name.
  awk -v line="$expected" 'index($0, line) == 1 { found = 1 }
    END { exit !found }' stderr || fail "no line of standard error starts '$expected'"
done
[ "$(cat stdout)" = "255" ] || fail "the question's status was '$(cat stdout)', expected 255"
((failed)) && { echo "--- standard error:" >&2; cat stderr >&2; exit 1; }
echo "the README's examples run as typed"
