#!/usr/bin/env bash
# The README's first examples run as typed, on a machine with neither a
# display nor a terminal: each command ends by itself, its text reaches
# standard error under its caption, and the question says that nobody can
# answer it (status 255 with VOSPERIN_EXIT=button, as after an error dialog).
#
# Every other shell block of the README (but those that install and build)
# runs as typed too, each in a folder of its own: it makes what it uses, so
# no box is a missing file's or a stray argument's dialog. The Windows
# README.txt's commands make every file they show before they show it, and
# write it with no space at the end of its line.
#
# Usage: readme_examples_test.sh path/to/vosperin path/to/README.md \
#          path/to/README.txt
set -uo pipefail

source "$(dirname "$0")/../lib.sh"
program=$(find_program "$1")
readme=$(realpath "$2")
windows_readme=$(realpath "$3")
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

# The other blocks, one file each.
mkdir "$work/blocks"
awk -v out="$work/blocks/" '
  /^## / { section = $0 }
  /^```sh/ { if (section !~ /^## (Install|Building from source|Three examples)/) {
               inside = 1; n++; file = sprintf("%sblock%02d.sh", out, n) }
             next }
  inside && /^```/ { inside = 0; close(file); next }
  inside { print > file }' "$readme"
blocks=0
for block in "$work/blocks"/*.sh; do
  blocks=$((blocks + 1))
  folder=$work/run-$blocks
  mkdir "$folder"
  (cd "$folder" &&
    timeout -k 5 60 setsid env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
      -u VOSPERIN_EXIT -u VOSPERIN_TIMEOUT LC_ALL=C.UTF-8 LANGUAGE= \
      PATH="$work/bin:$PATH" bash "$block" </dev/null >stdout 2>stderr)
  status=$?
  [ "$status" -lt 124 ] || fail "$(head -n 1 "$block"): ended with status $status"
  grep -q 'cannot be found\|is not valid\|command not found' "$folder/stderr" &&
    fail "$(head -n 1 "$block"): $(head -n 3 "$folder/stderr")"
done
[ "$blocks" -ge 4 ] || fail "only $blocks shell blocks found"

# README.txt: every file a command shows is made on a line before it, and a
# line that writes one has no space before its ">" (cmd would keep it).
tr -d '\r' <"$windows_readme" | awk '
  /^  / && />[^ ]+\.txt/ { match($0, />[^ ]+\.txt/); made[substr($0, RSTART + 1, RLENGTH - 1)] = 1 }
  /^  .* > *[^ ]+\.txt/ { print "a space before \">\": " $0 }
  /^  (vosperin|start) / { for (i = 2; i <= NF; i++)
      if ($i ~ /\.txt$/ && !($i in made)) print "not made before: " $0 }' >"$work/windows"
[ ! -s "$work/windows" ] || fail "README.txt: $(cat "$work/windows")"

((failed)) && exit 1
echo "the README's examples run as typed ($blocks more blocks), and README.txt's make what they show"
