#!/usr/bin/env bash
# Benchmarks: what reading and joining a file costs, and how long the box
# takes to appear next to its peers. Not a test: it prints tables, writes
# them to docs/bench/results.md and draws docs/bench/time-to-box.png.
#
#   ./bench.sh            # all of it (several minutes)
#   RUNS=3 ./bench.sh     # fewer runs of each box
#
# 1. The reader (Google Benchmark): ReadTextFile through the Linux platform
#    against a bare loop of 128-byte reads of the same file, 10 MB and 100 MB.
# 2. No display: the program writing its text to standard error against cat
#    of the same file, and whether it loaded any Qt library.
# 3. Time to box: from the start of the process to the mapping of its window
#    on an Xvfb display (bench/MapWatch.cc watches MapNotify on the root
#    window), for 1 KB, 1 MB and 10 MB texts; Vosperin and its peers xmessage,
#    gxmessage, zenity --text-info and yad --text-info take turns in every
#    round. Every round runs in C.UTF-8 and in ja_JP.UTF-8, since the peers'
#    times depend on the locale (xmessage loads a font set in UTF-8 locales
#    other than C); both are printed and each verdict is taken from the
#    worse of the two. Peak memory of each run from /usr/bin/time -v.
# 3. One long line (bench/long-line.sh): 10 MB as one line against 10 MB of
#    short lines, the time to the box and until the program is idle.
# 4. The terminal box (bench/terminal-box.sh): 1 KB, 10 MB and 100 MB in a
#    tmux pane, time to the first screen, End, peak memory, each beside its
#    target; the first screen against the desktop box on the same 100 MB.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
runs=${RUNS:-7}
# What is measured, taken before this script writes its own results.
commit=$(git -C "$here" rev-parse --short HEAD 2>/dev/null || echo unknown)
git -C "$here" diff --quiet HEAD 2>/dev/null || commit+=" with local changes"
"$here/scripts/install-packages.sh" bench

build="$here/build-bench"
cmake -S "$here/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 2 >/dev/null
vosperin="$build/vosperin/platform/linux/vosperin"
watch="$build/vosperin_map_watch"

work=$(mktemp -d)
source "$here/scripts/xvfb.sh"
cleanup() {
  xvfb_stop
  [ -s "$work/dbus.pid" ] && kill "$(cat "$work/dbus.pid")" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
out="$here/docs/bench"
mkdir -p "$out"
results="$out/results.md"

# Median of the numbers on standard input.
median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# ---------------------------------------------------------------- reader
echo "== Reading and joining (Google Benchmark, median of 5)"
# Runs a Google Benchmark program: run_benchmark PROGRAM REPETITIONS CSV.
run_benchmark() {
  "$1" --benchmark_repetitions="$2" --benchmark_report_aggregates_only=true \
    --benchmark_out="$3" --benchmark_out_format=csv >/dev/null 2>&1
}
# Median wall time in ms of one benchmark row in a CSV, e.g.
# BM_ReadTextFile/100.
median_ms() {
  awk -F, -v name="\"$2_median\"" '$1 == name { print $3 }' "$1"
}
run_benchmark "$build/vosperin_read_bench" 5 "$work/read.csv"
read_ms() { median_ms "$work/read.csv" "$1"; }
bare10=$(read_ms BM_BareReadLoop/10)
bare100=$(read_ms BM_BareReadLoop/100)
join10=$(read_ms BM_ReadTextFile/10)
join100=$(read_ms BM_ReadTextFile/100)
# The larger of two figures: every target is a figure at most a limit, so
# the larger one is the worse.
worse() { awk -v a="$1" -v b="$2" 'BEGIN { print (a + 0 >= b + 0) ? a : b }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit) ? "met" : "**missed**" }'; }
{
  echo "# Benchmark results"
  echo
  echo "Made by \`./bench.sh\` at commit $commit on $(date -u '+%Y-%m-%d %H:%M UTC'):"
  echo "$(nproc) cores ($(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')),"
  echo "Release build, load average $(cut -d' ' -f1 /proc/loadavg) at the start (the machine"
  echo "may be shared)."
  echo "Where a target is missed, [profile.md](profile.md) says what costs the time."
  echo
  echo "## Reading and joining a file"
  echo
  echo "ReadTextFile through the Linux platform against a bare loop of 128-byte"
  echo "blocks read through the same platform calls (the platform reads a"
  echo "regular file from the system 64 KB at a time), and against a loop that"
  echo "makes one \`read\` system call per 128 bytes, as the reader did before"
  echo "the read-ahead. \"New memory\" writes the text's bytes into a new text"
  echo "128 at a time, room made as the reader makes it: no reader that returns"
  echo "the whole text avoids it, so the bare loop plus this is the least a"
  echo "reader can cost. Page cache warm, fresh memory for every text, median"
  echo "of 5 repetitions."
  echo
  echo "| File | 128-byte system reads (ms) | Bare 128-byte blocks (ms) | New memory (ms) | ReadTextFile (ms) | Joining adds to the blocks | Over the least a reader can cost | Against the system reads |"
  echo "|---|---:|---:|---:|---:|---:|---:|---:|"
  for size in 10 100; do
    system=$(read_ms BM_SystemReadLoop/$size)
    bare=$(read_ms BM_BareReadLoop/$size)
    fill=$(read_ms BM_FillNewText/$size)
    join=$(read_ms BM_ReadTextFile/$size)
    printf '| %s MB | %.1f | %.1f | %.1f | %.1f | %+.0f%% | %+.0f%% | %+.0f%% |\n' \
      "$size" "$system" "$bare" "$fill" "$join" \
      "$(awk -v a="$join" -v b="$bare" 'BEGIN { print (a / b - 1) * 100 }')" \
      "$(awk -v a="$join" -v b="$bare" -v f="$fill" 'BEGIN { print (a / (b + f) - 1) * 100 }')" \
      "$(awk -v a="$join" -v b="$system" 'BEGIN { print (a / b - 1) * 100 }')"
  done
  echo
  echo "| Target | Figure | Verdict |"
  echo "|---|---:|---|"
  added=$(awk -v a="$join100" -v b="$bare100" 'BEGIN { printf "%.2f", a / b - 1 }')
  echo "| joining adds at most 30% to the bare loop of 128-byte blocks (100 MB) | $(awk -v a="$added" 'BEGIN { printf "%+.0f%%", a * 100 }') | $(verdict "$added" 0.30) |"
  echo "| 100 MB takes about 10x the 10 MB time (linear) | $(ratio "$join100" "$join10")x | $(verdict "$(ratio "$join100" "$join10")" 12) |"
} >"$results"
cat "$results" | sed -n '/^## Reading/,$p'

# ---------------------------------------------------------------- encoding
echo
echo "== Deciding the character set (Google Benchmark, median of 3)"
run_benchmark "$build/vosperin_encoding_bench" 3 "$work/encoding.csv"
encoding_ms() { median_ms "$work/encoding.csv" "$1"; }
encoding_names=(ASCII "Western UTF-8" "Japanese UTF-8" "Japanese Shift_JIS")
{
  echo
  echo "## Deciding the character set"
  echo
  echo "DecideFileEncoding on lines of prose, as a user of the text's language"
  echo "has it (de_DE.UTF-8, ja_JP.UTF-8): every candidate reads the text in"
  echo "one pass, and drops out as soon as it is far behind the best. The 10 MB"
  echo "box decides and decodes to UTF-8; decoding as UTF-8 alone is what the"
  echo "box did before any decision. Median of 3 repetitions."
  echo
  echo "| Text | Decide 100 MB (ms) | Against ASCII | Decide and decode 10 MB (ms) | Decode as UTF-8 alone, 10 MB (ms) |"
  echo "|---|---:|---:|---:|---:|"
  ascii100=$(encoding_ms BM_DecideOnly/0/100)
  worst_ratio=0
  for text in 0 1 2 3; do
    decide=$(encoding_ms BM_DecideOnly/$text/100)
    printf '| %s | %.1f | %sx | %.1f | %.1f |\n' "${encoding_names[$text]}" \
      "$decide" "$(ratio "$decide" "$ascii100")" \
      "$(encoding_ms BM_DecideAndDecode/$text/10)" \
      "$(encoding_ms BM_DecodeAsLocale/$text/10)"
    [ "$text" = 0 ] ||
      worst_ratio=$(worse "$worst_ratio" "$(ratio "$decide" "$ascii100")")
  done
  echo
  echo "| Target | Figure | Verdict |"
  echo "|---|---:|---|"
  echo "| 100 MB of Western UTF-8, Japanese UTF-8 and Shift_JIS each decided in at most 2x the time of 100 MB of ASCII | ${worst_ratio}x | $(verdict "$worst_ratio" 2) |"
} >>"$results"
sed -n '/^## Deciding/,$p' "$results"

# ---------------------------------------------------------------- time to box
echo
echo "== Time to box ($runs rounds)"
# The same text for everybody: lines of prose, CR LF for Vosperin (its line
# end), LF for the peers.
line='The quick brown fox jumps over the lazy dog; pack my box with five dozen jugs.'
for size in 1K 1M 10M; do
  yes "$line" | head -c "$size" >"$work/$size.txt" || true
  sed 's/$/\r/' "$work/$size.txt" >"$work/$size-crlf.txt"
done

# ---------------------------------------------------------------- no display
# With no display and no terminal the program writes the box's text to
# standard error. Each run is timed as a shell starts it, against cat of the
# same file, the two taking turns, in a new session (no controlling
# terminal) with no display named.
headless_runs=41
echo
echo "== No display: text to standard error, against cat ($headless_runs runs)"
headless_rounds() {  # runs program csv: appends "tool,locale,size,ms" rows
  local runs=$1 program=$2 csv=$3 locale size run tool start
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
          echo "$tool,$locale,$size,$start,$EPOCHREALTIME" >>"$csv"
        done
      done
    done
  done
}
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  setsid -w bash -c "$(declare -f headless_rounds); headless_rounds \"\$@\"" \
  headless "$headless_runs" "$vosperin" "$work/headless-raw.csv")
awk -F, '{ printf "%s,%s,%s,%.3f\n", $1, $2, $3, ($5 - $4) * 1000 }' \
  "$work/headless-raw.csv" >"$work/headless.csv"
headless_median() {  # tool locale size
  awk -F, -v t="$1" -v l="$2" -v s="$3" '$1 == t && $2 == l && $3 == s { print $4 }' \
    "$work/headless.csv" | median
}
{
  echo
  echo "## No display"
  echo
  echo "The program with no display named and no controlling terminal (its"
  echo "text goes to standard error) against \`cat\` of the same file, both"
  echo "started by a shell in turn, median of $headless_runs runs; the start of a"
  echo "process is included, as a user waits for it. The 1 MB row is for"
  echo "information: besides reading, the program decides the text's character"
  echo "set and writes it to standard error checked for control characters."
  echo
  echo "| Locale | File | cat (ms) | Vosperin (ms) | Ratio |"
  echo "|---|---|---:|---:|---:|"
  headless_worst=0
  for locale in C.UTF-8 ja_JP.UTF-8; do
    for size in 1K 1M; do
      c=$(headless_median cat "$locale" "$size")
      v=$(headless_median vosperin "$locale" "$size")
      r=$(ratio "$v" "$c")
      [ "$size" = 1K ] && headless_worst=$(worse "$r" "$headless_worst")
      echo "| $locale | ${size}B | $c | $v | $r |"
    done
  done
  echo
  echo "| Target | Figure | Verdict |"
  echo "|---|---:|---|"
  echo "| no display: 1 KB at most 2x cat (worse locale) | $headless_worst | $(verdict "$headless_worst" 2.0) |"
  qt_loaded=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    LD_DEBUG=libs setsid -w "$vosperin" 1K-crlf.txt 2>&1 </dev/null |
    grep -c 'calling init: .*libQt6' || true)
  echo "| no display: no Qt library loaded | $qt_loaded loaded | $(verdict "$qt_loaded" 0) |"
} >>"$results"
sed -n '/^## No display/,$p' "$results"

xvfb_start 1920x1080x24
export XDG_RUNTIME_DIR="$work/runtime" NO_AT_BRIDGE=1
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
# A session bus, as a desktop has: without one, Qt (and GTK) would try to
# start a bus with dbus-launch on every run, which no desktop user pays.
dbus-daemon --session --fork --print-address=3 --print-pid=4 \
  3>"$work/dbus.address" 4>"$work/dbus.pid"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/dbus.address")
export DBUS_SESSION_BUS_ADDRESS

# qt-floor is no peer: a Qt Widgets program that only shows one line of
# text, what any box drawn with Qt pays before its own work.
tools=(vosperin qt-floor xmessage gxmessage zenity yad)
command_for() {  # tool size
  local lf="$work/$2.txt"
  case $1 in
    vosperin) echo "$vosperin" "$work/$2-crlf.txt" ;;
    qt-floor) echo "$build/vosperin_qt_floor" ;;
    xmessage) echo xmessage -file "$lf" ;;
    gxmessage) echo gxmessage -file "$lf" ;;
    zenity) echo zenity --text-info --filename="$lf" ;;
    yad) echo yad --text-info --filename="$lf" ;;
  esac
}
locales=(C.UTF-8 ja_JP.UTF-8)
echo "tool,locale,size,run,ms,peak_kb,window" >"$work/box.csv"
for run in $(seq "$runs"); do
  for locale in "${locales[@]}"; do
    for size in 1K 1M 10M; do
      for tool in "${tools[@]}"; do
        # shellcheck disable=SC2046
        if timing=$(LC_ALL=$locale "$watch" 120 /usr/bin/time -v \
            -o "$work/time.txt" $(command_for "$tool" "$size") \
            2>>"$work/box.log"); then
          ms=${timing%% *}
          window=${timing##* }
          kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
        else
          ms=NaN kb=NaN window=none
        fi
        echo "$tool,$locale,$size,$run,$ms,$kb,$window" >>"$work/box.csv"
        printf 'round %d/%d  %-11s %-9s %-3s %8s ms %8s KB  %s\n' "$run" \
          "$runs" "$locale" "$tool" "$size" "$ms" "$kb" "$window"
      done
    done
  done
done
echo
cp "$work/box.csv" "$out/time-to-box.csv"

# Median of one column (5 ms, 6 peak KB) of one tool, size and locale.
box_median() {
  awk -F, -v t="$1" -v s="$2" -v c="$3" -v l="$4" \
    '$1 == t && $2 == l && $3 == s && $c != "NaN" { print $c }' \
    "$work/box.csv" | median
}
file_kb=$(($(wc -c <"$work/10M-crlf.txt") / 1024))
{
  echo
  echo "## Time to box"
  echo
  echo "From the start of the process to the mapping of its first window (at"
  echo "least 20x20) on Xvfb 1920x1080, no window manager, a session bus of"
  echo "its own; median of $runs rounds"
  echo "in which the programs take turns. Peak memory is the maximum resident"
  echo "set size that \`/usr/bin/time -v\` reports. The same text for all: prose"
  echo "lines, CR LF for Vosperin, LF for the peers. Raw figures:"
  echo "[time-to-box.csv](time-to-box.csv) (with the size of the window that"
  echo "mapped first)."
  echo
  echo "| Program | Locale | 1 KB (ms) | 1 MB (ms) | 10 MB (ms) | 1 KB peak (MB) | 1 MB peak (MB) | 10 MB peak (MB) |"
  echo "|---|---|---:|---:|---:|---:|---:|---:|"
  for tool in "${tools[@]}"; do
    for locale in "${locales[@]}"; do
      printf '| %s | %s' "$tool" "$locale"
      for size in 1K 1M 10M; do
        printf ' | %s' "$(box_median "$tool" "$size" 5 "$locale")"
      done
      for size in 1K 1M 10M; do
        printf ' | %s' "$(box_median "$tool" "$size" 6 "$locale" |
          awk '{ if ($1 == "-") print "-"; else printf "%.1f", $1 / 1024 }')"
      done
      echo ' |'
    done
  done
  # Each figure in both locales, "C / ja", and the worse of the two.
  declare -A figure
  for locale in "${locales[@]}"; do
    v1k=$(box_median vosperin 1K 5 "$locale")
    v10m=$(box_median vosperin 10M 5 "$locale")
    x1k=$(box_median xmessage 1K 5 "$locale")
    q1k=$(box_median qt-floor 1K 5 "$locale")
    z1k=$(box_median zenity 1K 5 "$locale")
    m1k=$(box_median vosperin 1K 6 "$locale")
    m10m=$(box_median vosperin 10M 6 "$locale")
    limit_kb=$((3 * file_kb + ${m1k%.*}))
    figure[xmessage,$locale]=$(ratio "$v1k" "$x1k")
    figure[zenity,$locale]=$(ratio "$v1k" "$z1k")
    figure[floor,$locale]=$(ratio "$v1k" "$q1k")
    figure[floorx,$locale]=$(ratio "$q1k" "$x1k")
    figure[10m,$locale]=$(ratio "$v10m" "$v1k")
    # The peak over its limit: at most 1.
    figure[peak,$locale]=$(ratio "$m10m" "$limit_kb")
  done
  both() {  # target: "C figure / ja figure"
    printf '%s / %s' "${figure[$1,C.UTF-8]}" "${figure[$1,ja_JP.UTF-8]}"
  }
  worst() { worse "${figure[$1,C.UTF-8]}" "${figure[$1,ja_JP.UTF-8]}"; }
  echo
  echo "Figures in C.UTF-8 / ja_JP.UTF-8; each verdict is the worse of the two."
  echo
  echo "| Target | Figure | Verdict |"
  echo "|---|---:|---|"
  echo "| 1 KB no slower than xmessage (ratio <= 1.0) | $(both xmessage) | $(verdict "$(worst xmessage)" 1.0) |"
  echo "| 1 KB at least 4x faster than zenity (ratio <= 0.25) | $(both zenity) | $(verdict "$(worst zenity)" 0.25) |"
  echo "| 10 MB box within 2x the 1 KB time | $(both 10m) | $(verdict "$(worst 10m)" 2.0) |"
  echo "| 10 MB peak at most 3x the file plus the 1 KB peak (ratio to that limit <= 1.0) | $(both peak) | $(verdict "$(worst peak)" 1.0) |"
  echo
  echo "For information, the floor with Qt: qt-floor (a Qt Widgets program that"
  echo "shows one line of text, whatever the file) against xmessage, and the"
  echo "1 KB box against qt-floor."
  echo
  echo "| Ratio | Figure |"
  echo "|---|---:|"
  echo "| qt-floor against xmessage | $(both floorx) |"
  echo "| 1 KB box against qt-floor | $(both floor) |"
} >>"$results"
sed -n '/^## Time to box/,$p' "$results"
cp "$work/headless.csv" "$out/no-display.csv"

# ---------------------------------------------------------------- long line
echo
echo "== One long line ($runs rounds)"
"$here/bench/long-line.sh" "$vosperin" "$watch" "$runs" >"$work/long-line.md"
{
  echo
  cat "$work/long-line.md"
} >>"$results"
cat "$work/long-line.md"

# ---------------------------------------------------------------- terminal
echo
echo "== Terminal box ($runs rounds)"
"$here/bench/terminal-box.sh" "$vosperin" "$runs" "$watch" >"$work/terminal.md"
{
  echo
  cat "$work/terminal.md"
} >>"$results"
cat "$work/terminal.md"

# ---------------------------------------------------------------- plot
{
  echo "size ${tools[*]}"
  for size in 1K 1M 10M; do
    printf '%s' "${size}B"
    # The plot shows the worse locale of each program.
    for tool in "${tools[@]}"; do
      printf ' %s' "$(worse "$(box_median "$tool" "$size" 5 C.UTF-8)" \
        "$(box_median "$tool" "$size" 5 ja_JP.UTF-8)")"
    done
    echo
  done
} | sed 's/ - / NaN /g; s/ -$/ NaN/' >"$work/plot.dat"
gnuplot <<EOF
set terminal pngcairo size 900,520 font "sans,11"
set output "$out/time-to-box.png"
set title "Time from process start to the box's window mapped (median of $runs)"
set ylabel "milliseconds (log scale)"
set logscale y
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set key top left Left reverse
set grid ytics
plot for [i=2:$((${#tools[@]} + 1))] "$work/plot.dat" using i:xtic(1) title columnheader(i)
EOF
echo "Wrote $results and $out/time-to-box.png"
