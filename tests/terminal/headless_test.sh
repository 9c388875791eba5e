#!/usr/bin/env bash
# With neither a display nor a terminal (cron, a pipe, setsid without a
# tty) no box can be shown: the message box counts as not created, the
# box-failure dialog follows, and every dialog's text goes to standard
# error as "caption: text". The exit status is the one the box would give.
#
# Usage: headless_test.sh path/to/vosperin
set -uo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/fixtures.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
make_fixtures "$work"

# Rows: folder and environment settings | arguments | exit status | lines
# standard error must hold, separated by "|".
cases=(
  # The box cannot be created: its text, then the box-failure dialog.
  "with|notes.txt|0|notes: Hello from notes.txt|The second line.|ｴﾗｰ: Vosperin：ﾒｯｾｰｼﾞﾎﾞｯｸｽ を作成する ﾒﾓﾘ が足りません。"
  # No arguments and no VOSPERIN.TXT: the missing-file dialog.
  "empty||0|ｴﾗｰ: Vosperin：この ﾌｧｲﾙ が見つかりません。|VOSPERIN.TXT"
  # A stray argument: the bad-argument dialog.
  "with|/X notes.txt|0|ｴﾗｰ: Vosperin：起動時オプションが不正です。"
  # A bad style number: the failure report and status 1.
  "with|/F=abc notes.txt|1|ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ: EConvertErrorがﾓｼﾞｭｰﾙ vosperin の|'abc' は整数ではありません."
  # A Shift-JIS file in a UTF-8 locale, and a UTF-16 file: their text.
  "with LC_ALL=ja_JP.UTF-8|sjis.txt|0|sjis: 日本語のテキスト"
  "with|utf16.txt|0|utf16: UTF-16 の日本語"
)

failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r -a fields <<<"$row"
  read -r folder settings <<<"${fields[0]}"
  read -r -a argv <<<"${fields[1]}"
  expected_status=${fields[2]}
  # A new session has no controlling terminal: /dev/tty cannot be opened.
  (cd "$work/$folder" &&
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 $settings \
      setsid -w "$program" "${argv[@]}" </dev/null >"$work/out" 2>"$work/err")
  status=$?
  problems=()
  [ "$status" = "$expected_status" ] ||
    problems+=("exit status $status, expected $expected_status")
  [ -s "$work/out" ] && problems+=("standard output is not empty")
  for line in "${fields[@]:3}"; do
    grep -qxF -- "$line" "$work/err" ||
      problems+=("standard error lacks the line '$line'")
  done
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok   [${fields[1]}] in $folder"
  else
    failures=$((failures + 1))
    echo "FAIL [${fields[1]}] in $folder:" >&2
    printf '  %s\n' "${problems[@]}" >&2
    echo "  standard error was:" >&2
    sed 's/^/    /' "$work/err" >&2
  fi
done
echo "$failures of ${#cases[@]} rows failed"
((failures == 0))
