#!/usr/bin/env bash
# Runs a Google Benchmark program and writes one CSV row per repetition of
# each benchmark: the wall time in milliseconds (the programs report in
# milliseconds), under the benchmark's name.
#
#   bench/google-benchmark.sh PROGRAM REPETITIONS CSV
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/lib.sh"
source "$here/csv.sh"
program=$1 repetitions=$2 csv=$3
make_work
"$program" --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=false --benchmark_out="$work/out.csv" \
  --benchmark_out_format=csv >/dev/null 2>&1
csv_start "$csv"
# Rows after the header line that starts with "name"; the aggregates
# (BM_x_median, ...) are left out: the report takes its own.
awk -F, '/^name,/ { body = 1; next }
  body && $1 !~ /_(mean|median|stddev|cv)"$/ {
    name = $1; gsub(/"/, "", name)
    printf "%s,-,-,%d,ms,%s\n", name, ++round[name], $3 }' \
  "$work/out.csv" >>"$csv"
