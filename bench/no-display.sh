#!/usr/bin/env bash
# With no display and no terminal the program writes the box's text to
# standard error. Each run is timed as a shell starts it, against cat of the
# same file, the two taking turns, in a new session (no controlling
# terminal) with no display named, in C.UTF-8 and ja_JP.UTF-8. One more row
# counts the Qt libraries such a run loads.
#
#   bench/no-display.sh VOSPERIN RUNS CSV
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/lib.sh"
source "$here/csv.sh"
source "$here/texts.sh"
vosperin=$(realpath "$1") runs=$2 csv=$(realpath "$3")
make_work
make_texts "$work" 1K 1M

rounds() {  # RUNS PROGRAM: "tool,locale,size,start,end" lines
  local runs=$1 program=$2 locale size run tool start
  for run in $(seq "$runs"); do
    for locale in C.UTF-8 ja_JP.UTF-8; do
      for size in 1K 1M; do
        for tool in cat vosperin; do
          start=$EPOCHREALTIME
          if [ "$tool" = cat ]; then
            LC_ALL=$locale cat "$size-crlf.txt" </dev/null >/dev/null 2>&1
          else
            LC_ALL=$locale "$program" "$size-crlf.txt" </dev/null >/dev/null 2>&1
          fi
          echo "$tool,$locale,$size,$run,$start,$EPOCHREALTIME"
        done
      done
    done
  done
}
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C \
  setsid -w bash -c "$(declare -f rounds); rounds \"\$@\" >raw.csv" \
  rounds "$runs" "$vosperin")
csv_start "$csv"
awk -F, '{ printf "%s,%s,%s,%s,ms,%.3f\n", $1, $2, $3, $4, ($6 - $5) * 1000 }' \
  "$work/raw.csv" >>"$csv"
qt_loaded=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  LD_DEBUG=libs setsid -w "$vosperin" 1K-crlf.txt 2>&1 </dev/null |
  grep -c 'calling init: .*libQt6' || true)
csv_row "$csv" vosperin C.UTF-8 1K 1 qt_libraries "$qt_loaded"
