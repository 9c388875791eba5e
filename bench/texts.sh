# The texts the boxes are timed on, sourced by the measuring scripts:
#   make_texts FOLDER SIZE...   FOLDER/SIZE.txt (LF) and FOLDER/SIZE-crlf.txt
#                               for each SIZE (1K, 1M, 10M, 100M)
# The same prose lines for every program: CR LF for Vosperin (its line end),
# LF for the programs beside it; each size is cut from the same lines.
make_texts() {
  local folder=$1 size
  shift
  local line='The quick brown fox jumps over the lazy dog; pack my box with five dozen jugs.'
  for size in "$@"; do
    yes "$line" | head -c "$size" >"$folder/$size.txt" || true
    sed 's/$/\r/' "$folder/$size.txt" >"$folder/$size-crlf.txt"
  done
}
