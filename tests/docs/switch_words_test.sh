#!/usr/bin/env bash
# The usage, the README and the manual page say the same of every switch
# and every variable: the usage's synopsis stands in the README's usage
# block and the manual page's synopsis, and each entry of the usage's two
# lists (the file and each switch, as the program's switch table writes
# them; each variable, as its table writes them) begins the README's row
# and the manual page's paragraph of that name, word for word. The README
# and the manual page may go on after those words. The Windows archive's
# README.txt holds both lists as they are.
#
# Usage: switch_words_test.sh path/to/vosperin path/to/README.md \
#          path/to/vosperin.1 path/to/README.txt
set -uo pipefail

source "$(dirname "$0")/../lib.sh"
program=$(find_program "$1")
readme=$(realpath "$2")
manual=$(realpath "$3")
windows_readme=$(realpath "$4")
make_work

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# "/?" needs no display and loads no desktop module.
timeout -k 5 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  LC_ALL=C "$program" '/?' </dev/null >"$work/usage" ||
  { echo "FAIL: vosperin /? failed" >&2; exit 1; }

# The README's rows without their code marks, and the manual page as plain
# text with a paragraph a line, neither justified nor hyphenated.
sed 's/`//g' "$readme" >"$work/readme"
groff -man -Tascii -P-cbou -rLL=10000n -rHY=0 -dAD=l "$manual" \
  >"$work/manual" 2>/dev/null ||
  { echo "FAIL: groff could not read the manual page" >&2; exit 1; }

synopsis=$(sed -n 's/^Usage: //p' "$work/usage")
[ -n "$synopsis" ] || fail "the usage has no 'Usage:' line"
grep -qxF "$synopsis" "$work/readme" ||
  fail "the README's usage block lacks: $synopsis"
grep -qxF "       $synopsis" "$work/manual" ||
  fail "the manual page's synopsis lacks: $synopsis"

# The entries of the lists (the one after the synopsis, and the one after
# "Environment:"), one a line: the name, a tab, the words with their line
# breaks turned to spaces. A name too long for the column stands alone on
# its line, its words on the next.
awk 'function entry() { if (name != "") print name "\t" words; name = "" }
     /^Usage: / { synopsis = 1; next }
     synopsis && !seen && /^$/ { seen = 1; list = 1; next }
     /^Environment:$/ { list = 1; next }
     list && /^$/ { entry(); list = 0; next }
     list && /^  [^ ]/ { entry()
                         name = $1; words = substr($0, index($0, $1) + length($1))
                         sub(/^ +/, "", words); next }
     list && /^   / { line = $0; sub(/^ +/, "", line)
                      words = words == "" ? line : words " " line }
     END { entry() }' "$work/usage" >"$work/entries"
[ "$(wc -l <"$work/entries")" -ge 2 ] ||
  fail "no list of switches found in the usage"
grep -q '^VOSPERIN_' "$work/entries" ||
  fail "no list of variables found in the usage"

while IFS=$'\t' read -r name words; do
  # README: "| name | words...".
  awk -v row="| $name | $words" 'index($0, row) == 1 { found = 1 }
    END { exit !found }' "$work/readme" ||
    fail "the README's row for $name does not begin: $words"
  # Manual page: the tag alone on its line and the words on the next, or
  # both on one line; the paragraph starts with a capital.
  text=$(awk -v name="$name" '
    wanted { sub(/^ +/, ""); print; exit }
    $0 == "       " name { wanted = 1; next }
    index($0, "       " name "  ") == 1 {
      rest = substr($0, 8 + length(name)); sub(/^ +/, "", rest); print rest; exit }' \
    "$work/manual")
  expected="$(tr '[:lower:]' '[:upper:]' <<<"${words:0:1}")${words:1}"
  [ "${text:0:${#expected}}" = "$expected" ] ||
    fail "the manual page's paragraph for $name does not begin: $expected" \
      "(it reads: ${text:-nothing})"
done <"$work/entries"

# The lists as the usage prints them, from the file's entry and from the
# first variable's to the blank line after each.
list=$(awk '/^  file / { list = 1 } list && /^$/ { exit } list' "$work/usage")
[[ "$(tr -d '\r' <"$windows_readme")" == *"$list"* ]] ||
  fail "README.txt does not hold the usage's list of switches as it is"
list=$(awk '/^Environment:$/ { list = 1; next } list && /^$/ { exit } list' \
  "$work/usage")
[[ "$(tr -d '\r' <"$windows_readme")" == *"$list"* ]] ||
  fail "README.txt does not hold the usage's list of variables as it is"

((failed)) && exit 1
echo "the usage, the README and the manual page say the same of $(wc -l <"$work/entries") entries"
