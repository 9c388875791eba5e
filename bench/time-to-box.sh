#!/usr/bin/env bash
# Time to box: from the start of the process to the mapping of its window on
# the X display (bench/MapWatch.cc watches MapNotify on the root window), for
# 1 KB, 1 MB and 10 MB texts, and 100 MB for Vosperin alone; Vosperin,
# qt-floor (bench/QtFloor.cc, what Qt itself costs, on 1 KB) and the peers
# xmessage, gxmessage, zenity --text-info and yad --text-info take turns in
# every round, in C.UTF-8 and in ja_JP.UTF-8, since the peers' times depend on the
# locale (xmessage loads a font set in UTF-8 locales other than C). Peak
# memory and system time of each run from /usr/bin/time -v. Needs DISPLAY,
# and a session bus as a desktop has (bench.sh runs it under
# dbus-run-session).
#
#   bench/time-to-box.sh VOSPERIN QT_FLOOR MAP_WATCH RUNS CSV [NEW_MEMORY]
#
# With NEW_MEMORY (bench/NewMemory.cc), it first times writing the 112 MB
# of new memory that the 100 MB box's text and line index take: RUNS times
# after five seconds of rest, and each time again at once.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/lib.sh"
source "$here/csv.sh"
source "$here/texts.sh"
vosperin=$1 floor=$2 watch=$3 runs=$4 csv=$5 new_memory=${6:-}
make_work
make_texts "$work" 1K 1M 10M 100M
csv_start "$csv"

# Memory a guest has not written for a few seconds may have gone back to its
# host, and costs many times more to write again.
if [ -n "$new_memory" ]; then
  for run in $(seq "$runs"); do
    sleep 5
    rested=$("$new_memory" 112)
    at_once=$("$new_memory" 112)
    csv_row "$csv" new-memory - 112M "$run" rested_ms "$rested"
    csv_row "$csv" new-memory - 112M "$run" at_once_ms "$at_once"
    printf 'round %d/%d  new memory, 112 MB: %s ms after a rest, %s ms at once\n' \
      "$run" "$runs" "$rested" "$at_once"
  done
fi

tools=(vosperin qt-floor xmessage gxmessage zenity yad)
command_for() {  # tool size
  local lf="$work/$2.txt"
  case $1 in
    vosperin) echo "$vosperin" "$work/$2-crlf.txt" ;;
    qt-floor) echo "$floor" "$lf" ;;
    xmessage) echo xmessage -file "$lf" ;;
    gxmessage) echo gxmessage -file "$lf" ;;
    zenity) echo zenity --text-info --filename="$lf" ;;
    yad) echo yad --text-info --filename="$lf" ;;
  esac
}

# The sizes of Vosperin's files, which its peak memory is held against.
for size in 10M 100M; do
  csv_row "$csv" vosperin - "$size" 0 bytes "$(wc -c <"$work/$size-crlf.txt")"
done
# One run of TOOL on SIZE in LOCALE: "<ms> <peak KB> <system s> <window>",
# NaN and none where no window came.
run_box() {
  local tool=$1 size=$2 locale=$3 timing
  # shellcheck disable=SC2046
  if timing=$(LC_ALL=$locale "$watch" 120 /usr/bin/time -v \
      -o "$work/time.txt" $(command_for "$tool" "$size") \
      2>>"$work/box.log"); then
    echo "${timing%% *}" \
      "$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")" \
      "$(awk -F': ' '/System time/ { print $2 }' "$work/time.txt")" \
      "${timing##* }"
  else
    echo NaN NaN NaN none
  fi
}

for run in $(seq "$runs"); do
  for locale in C.UTF-8 ja_JP.UTF-8; do
    for size in 1K 1M 10M 100M; do
      for tool in "${tools[@]}"; do
        # Only Vosperin opens 100 MB; a Qt label takes a minute to lay out
        # 10 MB, so qt-floor, what Qt costs, shows 1 KB alone.
        [ "$size" = 100M ] && [ "$tool" != vosperin ] && continue
        [ "$size" != 1K ] && [ "$tool" = qt-floor ] && continue
        read -r ms kb sys window <<<"$(run_box "$tool" "$size" "$locale")"
        csv_row "$csv" "$tool" "$locale" "$size" "$run" ms "$ms"
        csv_row "$csv" "$tool" "$locale" "$size" "$run" peak_kb "$kb"
        csv_row "$csv" "$tool" "$locale" "$size" "$run" system_s "$sys"
        csv_row "$csv" "$tool" "$locale" "$size" "$run" window "$window"
        printf 'round %d/%d  %-11s %-9s %-4s %8s ms %8s KB  %s\n' "$run" \
          "$runs" "$locale" "$tool" "$size" "$ms" "$kb" "$window"
      done
    done
  done
done

# The 1 KB box against qt-floor, which it should come within 3% of, in pairs
# run one right after the other, three times the rounds: a ratio taken pair
# by pair is not moved by the machine's speed drifting between rounds. Each
# goes first in every other pair.
for pair in $(seq $((runs * 3))); do
  order=(vosperin qt-floor)
  [ $((pair % 2)) = 0 ] && order=(qt-floor vosperin)
  for locale in C.UTF-8 ja_JP.UTF-8; do
    for tool in "${order[@]}"; do
      read -r ms _ <<<"$(run_box "$tool" 1K "$locale")"
      csv_row "$csv" "$tool" "$locale" 1K "$pair" pair_ms "$ms"
    done
  done
done
