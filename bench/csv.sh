# How the measuring scripts under bench/ write what they measure, sourced by
# them: one CSV row per figure, which bench/report.py reads.
#   csv_start FILE                 starts FILE with the header
#   csv_row FILE PROGRAM LOCALE TEXT ROUND FIGURE VALUE
# PROGRAM is what ran, LOCALE its locale ("-" where none applies), TEXT the
# file it was given (1K, 10M, ...), ROUND the round's number, FIGURE what
# was measured (ms, peak_kb, ...). No field holds a comma.
csv_start() {
  echo 'program,locale,text,round,figure,value' >"$1"
}

csv_row() {
  local file=$1
  shift
  local IFS=,
  echo "$*" >>"$file"
}
