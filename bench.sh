#!/usr/bin/env bash
# Benchmarks: what reading and joining a file costs, and how long the box
# takes to appear next to its peers and its floors. Not a test: each
# measuring script under bench/ writes one CSV row per figure into
# docs/bench/, then bench/report.py writes docs/bench/results.md and
# docs/bench/time-to-box.png from them and prints the tables, each figure
# beside its target.
#
#   ./bench.sh            # all of it (several minutes)
#   RUNS=3 ./bench.sh     # fewer rounds of each box
#
# 1. The reader and the character-set decision (Google Benchmark,
#    bench/google-benchmark.sh): reader.csv, encoding.csv.
# 2. No display (bench/no-display.sh): the text to standard error against
#    cat of the same file: no-display.csv.
# 3. Time to box (bench/time-to-box.sh), on Xvfb under a session bus
#    (dbus-run-session): Vosperin, qt-floor and the peers, 1 KB to 10 MB,
#    and Vosperin on 100 MB, and what new memory costs: time-to-box.csv.
# 4. One long line (bench/long-line.sh): long-line.csv.
# 5. The terminal box (bench/terminal-box.sh): 1 KB, 10 MB and 100 MB in a
#    terminal of its own (first screen) and in a tmux pane (End, peak),
#    against the desktop box on the same 100 MB: terminal-box.csv.
# 6. The Windows program under Wine against a program that only calls
#    MessageBoxA (bench/wine-box.sh): wine-box.csv.
# How well each language's text is read in each of its character sets, held
# against ICU's detector and uchardet, is bench/charsets/corpus.sh: a script
# of its own, as it installs the translated manual pages it reads.
# Every section runs in C.UTF-8 and in ja_JP.UTF-8 where the locale matters;
# machine.csv holds the commit, the machine and the load average as each
# section starts and ends.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/tests/lib.sh"
source "$here/bench/csv.sh"
runs=${RUNS:-7}
out="$here/docs/bench"
mkdir -p "$out"
machine="$out/machine.csv"
# What is measured, taken before this script writes its own results.
commit=$(git -C "$here" rev-parse --short HEAD 2>/dev/null || echo unknown)
git -C "$here" diff --quiet HEAD 2>/dev/null || commit+=" with local changes"
"$here/scripts/install-packages.sh" bench

echo "== Building (Release)"
build="$here/build-bench"
cmake -S "$here/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 2 >/dev/null
vosperin="$build/vosperin/platform/linux/vosperin"
watch="$build/vosperin_map_watch"
windows="$here/build-bench-win64"
cmake -S "$here" -B "$windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVOSPERIN_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchains/mingw-x86_64.cmake" >/dev/null
cmake --build "$windows" -j 2 --target vosperin >/dev/null
# The floor twice: bare, and with the program's manifest, so that the
# system draws its box as it draws the program's (Common Controls 6).
x86_64-w64-mingw32-g++ -O2 -static -mwindows \
  "$here/bench/MessageBoxFloor.cc" -o "$windows/message_box_floor.exe"
x86_64-w64-mingw32-windres -I "$windows/platform/win32" \
  "$here/bench/MessageBoxFloor.rc" -O coff -o "$windows/message_box_floor.res.o"
x86_64-w64-mingw32-g++ -O2 -static -mwindows \
  "$here/bench/MessageBoxFloor.cc" "$windows/message_box_floor.res.o" \
  -o "$windows/message_box_floor_styled.exe"

load() { cut -d' ' -f1 /proc/loadavg; }
csv_start "$machine"
csv_row "$machine" machine - - 0 commit "$commit"
csv_row "$machine" machine - - 0 date "$(date -u '+%Y-%m-%d %H:%M UTC')"
csv_row "$machine" machine - - 0 cores "$(nproc)"
csv_row "$machine" machine - - 0 cpu \
  "$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //; s/,/;/g')"
csv_row "$machine" machine - - 0 load_start "$(load)"
# section NAME COMMAND...: runs a measuring script, the load average noted
# as it starts and ends.
section() {
  local name=$1
  shift
  echo
  echo "== $name ($(load) load average)"
  csv_row "$machine" load - "$name:start" 0 load1 "$(load)"
  "$@"
  csv_row "$machine" load - "$name:end" 0 load1 "$(load)"
}

section reader "$here/bench/google-benchmark.sh" "$build/vosperin_read_bench" 5 \
  "$out/reader.csv"
section encoding "$here/bench/google-benchmark.sh" \
  "$build/vosperin_encoding_bench" 3 "$out/encoding.csv"
section no-display "$here/bench/no-display.sh" "$vosperin" 41 "$out/no-display.csv"

make_work
start_display 1920x1080x24
# A session bus, as a desktop has: without one, Qt (and GTK) would try to
# start a bus with dbus-launch on every run, which no desktop user pays.
export NO_AT_BRIDGE=1
on_bus() { dbus-run-session -- "$@"; }
section time-to-box on_bus "$here/bench/time-to-box.sh" "$vosperin" \
  "$build/vosperin_qt_floor" "$watch" "$runs" "$out/time-to-box.csv" \
  "$build/vosperin_new_memory"
section long-line on_bus "$here/bench/long-line.sh" "$vosperin" "$watch" \
  "$runs" "$out/long-line.csv"
section terminal-box on_bus "$here/bench/terminal-box.sh" "$vosperin" \
  "$build/vosperin_pty_watch" "$runs" \
  "$out/terminal-box.csv" "$watch"
# A box under Wine is up in a fifth of a second, and its time varies by a
# tenth from run to run: three times the rounds.
section wine-box "$here/bench/wine-box.sh" \
  "$windows/platform/win32/vosperin.exe" "$windows/message_box_floor_styled.exe" \
  "$windows/message_box_floor.exe" \
  "$watch" "$((runs * 3))" "$out/wine-box.csv" "$windows/wine"
csv_row "$machine" machine - - 0 load_end "$(load)"

echo
"$here/bench/report.py" "$out"
echo "Wrote $out/results.md and $out/time-to-box.png"
