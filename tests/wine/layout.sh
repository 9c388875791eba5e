#!/usr/bin/env bash
# The boxes at 100% and 200% scale under Wine: at 192 dots per inch, on a
# screen twice as wide and high, each box and dialog is laid out at twice
# the size it has at 96 (its icon exactly; its client area within a fifth,
# as Wine's own box keeps some of its spacing), and at either scale no
# control is too small for its text in the system's message font.
#   layout.sh PROGRAM.exe PROBE.exe WORK-DIR
# The 100% run uses the prefix in WORK-DIR, the 200% one its own in
# WORK-DIR/dpi-192.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/session.sh"
program=$(realpath "$1")
probe=$(realpath "$2")
work=$(mkdir -p "$3" && cd "$3" && pwd)

names=() setups=() arguments=()
# row NAME SETUP ARGUMENTS: SETUP runs in the case's own empty folder.
row() { names+=("$1") setups+=("$2") arguments+=("$3"); }

# The system's box: question icon, three buttons, two lines.
row message-box "printf 'Hello\r\nWorld, a longer line of text' > notes.txt" \
  '/F=35 notes.txt'
# The error dialog: the missing-file message over two lines, an accelerator.
row missing-file ':' 'R&D.txt'
# The error dialog with a single line.
row stray-argument ':' 'a.txt b.txt'
# The failure report, the system's box with no owner.
row failure-report ':' '/F=abc'

# run DPI SCREEN DIR: each row's layout lines into DIR/<row>.layout.
run() {
  local dpi=$1 screen=$2 dir=$3 i folder tail_hex
  wine_prefix_ready "$dir"
  wine_set_dpi "$dpi"
  wine_display_start "$dir" "$screen"
  "$WINESERVER" -p
  timeout 120 "$WINE64" wineboot >/dev/null 2>&1 </dev/null || true
  rm -rf "$dir/layout"
  for i in "${!names[@]}"; do
    folder="$dir/layout/$i-${names[$i]}"
    mkdir -p "$folder"
    (cd "$folder" && eval "${setups[$i]}")
    tail_hex=$(printf ' %s' "${arguments[$i]}" | iconv -f UTF-8 -t CP932 |
      od -An -v -tx1 | tr -d ' \n')
    (cd "$folder" && timeout 60 "$WINE64" "$probe" \
      "Z:${program//\//\\}" "$tail_hex" layout \
      >"$folder/seen" 2>&1 </dev/null) || true
    grep -E '^(icon|client|clipped)=' "$folder/seen" >"$dir/${names[$i]}.layout" || true
  done
  wine_display_stop
}
run 96 1024x768 "$work"
run 192 2048x1536 "$work/dpi-192"

# size NAME FILE: the WIDTHxHEIGHT after "NAME=" in FILE.
size() { sed -n "s/^$1=//p" "$2"; }
# twice SMALL LARGE: LARGE is twice SMALL, give or take a fifth.
twice() { [ "$1" -gt 0 ] && [ $((10 * $2)) -ge $((16 * $1)) ] && [ $((10 * $2)) -le $((24 * $1)) ]; }

failures=0
for name in "${names[@]}"; do
  small="$work/$name.layout" large="$work/dpi-192/$name.layout"
  problems=()
  for file in "$small" "$large"; do
    grep -q '^clipped=' "$file" &&
      problems+=("$(grep '^clipped=' "$file" | tr '\n' ' ')")
  done
  [ "$(size icon "$small")" == 32x32 ] || problems+=("icon at 96: '$(size icon "$small")'")
  [ "$(size icon "$large")" == 64x64 ] || problems+=("icon at 192: '$(size icon "$large")'")
  client_small=$(size client "$small") client_large=$(size client "$large")
  if [ -z "$client_small" ] || [ -z "$client_large" ] ||
    ! twice "${client_small%x*}" "${client_large%x*}" ||
    ! twice "${client_small#*x}" "${client_large#*x}"; then
    problems+=("client $client_small at 96, $client_large at 192")
  fi
  report_row "$name: $client_small at 96, $client_large at 192" || true
done
echo "${#names[@]} cases, $failures failed"
[ "$failures" -eq 0 ]
