#!/usr/bin/env bash
# The manual page quotes the program's captions and error texts as the
# catalogs give them, in English and in Japanese, each whole on one line
# when the page is read at 80 columns (a formatter must not break a text
# at its inner spaces).
#
# Usage: manual_messages_test.sh path/to/vosperin.1 path/to/ja.po
set -uo pipefail

source "$(dirname "$0")/../lib.sh"
manual=$(realpath "$1")
catalog=$(realpath "$2")
make_work

# The page as man shows it in 80 columns in a UTF-8 locale, without bold
# or underlining.
LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou -rLL=78n "$manual" >"$work/manual" 2>/dev/null ||
  { echo "FAIL: groff could not read the manual page" >&2; exit 1; }

# The quotation marks the page puts round a text (UTF-8).
lq=$'\xe2\x80\x9c' rq=$'\xe2\x80\x9d'
failed=0
rows=0
# The texts the page quotes: the English text (the catalogs' key), and
# whether the page quotes its Japanese too.
while IFS='|' read -r english japanese_too; do
  rows=$((rows + 1))
  grep -qF -- "$english" "$work/manual" ||
    { echo "FAIL: the manual page does not show on one line: $english" >&2
      failed=1; }
  [ "$japanese_too" = japanese ] || continue
  japanese=$(awk -v id="msgid \"$english\"" '
    $0 == id { wanted = 1; next }
    wanted && /^msgstr "/ { sub(/^msgstr "/, ""); sub(/"$/, ""); print; exit }' \
    "$catalog")
  if [ -z "$japanese" ]; then
    echo "FAIL: the catalog has no Japanese for: $english" >&2
    failed=1
  elif ! grep -qF -- "$lq$japanese$rq" "$work/manual"; then
    echo "FAIL: the manual page does not quote on one line: $lq$japanese$rq" >&2
    failed=1
  fi
done <<'ROWS'
Error|japanese
Application Error|japanese
Vosperin: an option on the command line is not valid.|japanese
Vosperin: this file cannot be found.|japanese
Vosperin: not enough memory to create the message box.|japanese
Vosperin: no display or terminal to ask which button to press.|
ROWS

((failed)) && exit 1
echo "the manual page shows each of its $rows texts on one line"
