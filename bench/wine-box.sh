#!/usr/bin/env bash
# The Windows program's box under Wine beside the least Windows program that
# shows the same text in the system's message box (bench/MessageBoxFloor.cc):
# from the start of the process to the mapping of its window on a private
# Xvfb display (Wine draws through X; bench/MapWatch.cc watches), the
# programs taking turns in every round, in C.UTF-8 and ja_JP.UTF-8 (code
# pages 1252 and 932). One prefix, made once in PREFIX_DIR, and one
# wineserver kept running for all the rounds, so that each run is the
# program's own start.
#
#   bench/wine-box.sh VOSPERIN.exe FLOOR.exe BARE_FLOOR.exe MAP_WATCH RUNS \
#     CSV PREFIX_DIR
#
# FLOOR.exe carries the program's application manifest, so that the system
# draws the same box (Common Controls 6, loaded as the box is made);
# BARE_FLOOR.exe has none, and gets the system's classic box.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/wine/session.sh"
source "$here/csv.sh"
source "$here/texts.sh"
vosperin=$(realpath "$1") floor=$(realpath "$2") bare_floor=$(realpath "$3")
watch=$(realpath "$4") runs=$5 csv=$(realpath "$6") prefix_dir=$7
make_work
make_texts "$work" 1K

wine_prefix_ready "$prefix_dir"
wine_display_start "$prefix_dir"
"$WINESERVER" -p
# Wine's background processes start now, before the clock does.
timeout 120 "$WINE64" wineboot >/dev/null 2>&1 </dev/null || true

csv_start "$csv"
cd "$work"
for run in $(seq "$runs"); do
  for locale in C.UTF-8 ja_JP.UTF-8; do
    for program in vosperin floor bare-floor; do
      case $program in
        vosperin) command=("$WINE64" "$vosperin" 1K-crlf.txt) ;;
        floor) command=("$WINE64" "$floor" 1K-crlf.txt 1K-crlf) ;;
        bare-floor) command=("$WINE64" "$bare_floor" 1K-crlf.txt 1K-crlf) ;;
      esac
      # The watcher closes the window's connection, which ends the process.
      if timing=$(LC_ALL=$locale "$watch" 60 "${command[@]}" 2>>"$work/log"); then
        ms=${timing%% *} window=${timing##* }
      else
        ms=NaN window=none
      fi
      csv_row "$csv" "$program" "$locale" 1K "$run" ms "$ms"
      csv_row "$csv" "$program" "$locale" 1K "$run" window "$window"
      printf 'round %d/%d  %-11s %-10s %8s ms  %s\n' "$run" "$runs" "$locale" \
        "$program" "$ms" "$window"
    done
  done
done
