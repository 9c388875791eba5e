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
# 2. Time to box: from the start of the process to the mapping of its window
#    on an Xvfb display (bench/MapWatch.cc watches MapNotify on the root
#    window), for 1 KB, 1 MB and 10 MB texts; Vosperin and its peers xmessage,
#    gxmessage, zenity --text-info and yad --text-info take turns in every
#    round. Every round runs in C.UTF-8 and in ja_JP.UTF-8, since the peers'
#    times depend on the locale (xmessage loads a font set in UTF-8 locales
#    other than C); both are printed and each verdict is taken from the
#    worse of the two. Peak memory of each run from /usr/bin/time -v.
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
"$build/vosperin_read_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$work/read.csv" --benchmark_out_format=csv >/dev/null 2>&1
# Median wall time in ms of one benchmark row, e.g. BM_ReadTextFile/100.
read_ms() {
  awk -F, -v name="\"$1_median\"" '$1 == name { print $3 }' "$work/read.csv"
}
bare10=$(read_ms BM_BareReadLoop/10)
bare100=$(read_ms BM_BareReadLoop/100)
join10=$(read_ms BM_ReadTextFile/10)
join100=$(read_ms BM_ReadTextFile/100)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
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
  echo "reads of the same file (page cache warm), median of 5 repetitions."
  echo
  echo "| File | Bare 128-byte reads (ms) | ReadTextFile (ms) | Joining adds |"
  echo "|---|---:|---:|---:|"
  for size in 10 100; do
    bare=$(read_ms BM_BareReadLoop/$size)
    join=$(read_ms BM_ReadTextFile/$size)
    printf '| %s MB | %.1f | %.1f | %+.0f%% |\n' "$size" "$bare" "$join" \
      "$(awk -v a="$join" -v b="$bare" 'BEGIN { print (a / b - 1) * 100 }')"
  done
  echo
  echo "| Target | Figure | Verdict |"
  echo "|---|---:|---|"
  added=$(awk -v a="$join100" -v b="$bare100" 'BEGIN { printf "%.2f", a / b - 1 }')
  echo "| joining adds at most 30% to the bare loop (100 MB) | $(awk -v a="$added" 'BEGIN { printf "%+.0f%%", a * 100 }') | $(verdict "$added" 0.30) |"
  echo "| 100 MB takes about 10x the 10 MB time (linear) | $(ratio "$join100" "$join10")x | $(verdict "$(ratio "$join100" "$join10")" 12) |"
} >"$results"
cat "$results" | sed -n '/^## Reading/,$p'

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

xvfb_start 1920x1080x24
export XDG_RUNTIME_DIR="$work/runtime" NO_AT_BRIDGE=1
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY

tools=(vosperin xmessage gxmessage zenity yad)
command_for() {  # tool size
  local lf="$work/$2.txt"
  case $1 in
    vosperin) echo "$vosperin" "$work/$2-crlf.txt" ;;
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
# The larger of two figures: every target is a figure at most a limit, so
# the larger one is the worse.
worse() { awk -v a="$1" -v b="$2" 'BEGIN { print (a + 0 >= b + 0) ? a : b }'; }
{
  echo
  echo "## Time to box"
  echo
  echo "From the start of the process to the mapping of its first window (at"
  echo "least 20x20) on Xvfb 1920x1080, no window manager; median of $runs rounds"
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
    z1k=$(box_median zenity 1K 5 "$locale")
    m1k=$(box_median vosperin 1K 6 "$locale")
    m10m=$(box_median vosperin 10M 6 "$locale")
    limit_kb=$((3 * file_kb + ${m1k%.*}))
    figure[xmessage,$locale]=$(ratio "$v1k" "$x1k")
    figure[zenity,$locale]=$(ratio "$v1k" "$z1k")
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
  echo "| 1 KB at least 3x faster than zenity (ratio <= 0.33) | $(both zenity) | $(verdict "$(worst zenity)" 0.3334) |"
  echo "| 10 MB box within 2x the 1 KB time | $(both 10m) | $(verdict "$(worst 10m)" 2.0) |"
  echo "| 10 MB peak at most 3x the file plus the 1 KB peak (ratio to that limit <= 1.0) | $(both peak) | $(verdict "$(worst peak)" 1.0) |"
} >>"$results"
sed -n '/^## Time to box/,$p' "$results"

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
