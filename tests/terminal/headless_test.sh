#!/usr/bin/env bash
# With neither a display nor a terminal (cron, a pipe, setsid without a
# tty) no box can be shown: every text goes to standard error as
# "caption: text". A box with only OK has then done its job; one that asks
# a question says that nobody can answer it, as an error dialog. The exit
# status is the one the box would give. Rows run in C.UTF-8 (English)
# unless they name a locale.
# The usage and the version go to standard output.
# So does a terminal the terminal box cannot be drawn on for want of file
# descriptors: it is left as it was, and the text goes to standard error.
#
# Usage: headless_test.sh [--unlimited] path/to/vosperin
# --unlimited leaves out the rows that limit the descriptors, for a program
# that is a wrapper needing descriptors of its own (the installed program
# run inside a Debian root).
set -uo pipefail
unlimited=0
if [ "${1:-}" = --unlimited ]; then
  unlimited=1
  shift
fi

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
source "$here/fixtures.sh"
program=$(find_program "$1")
make_work
make_fixtures "$work"
# A file that bears the name of a help option is still a file.
mkdir "$work/dashes"
printf 'a file named --help\r\n' >"$work/dashes/--help"
version=${VOSPERIN_PROJECT_VERSION:?the project version, from CTest}
no_one_to_ask='Error: Vosperin: no display or terminal to ask which button to press.'
not_found='Error: Vosperin: this file cannot be found.'
bad_option='Error: Vosperin: an option on the command line is not valid.'
stray='vosperin: "/X" is not a switch, and only the last argument names the file; the switches are /T=caption, /TT, /TE, /TF, /F=style, /M=text'
# Lines of the usage (none holds the rows' separator).
usage_start="Vosperin $version: shows a text file in one message box."
usage_help='       vosperin /?'

# Rows: folder and environment settings | arguments | exit status | lines
# that must be there, separated by "|": on standard error, or after ">" on
# standard output (which must be empty otherwise). The setting
# "descriptors=N" runs the program in a terminal of its own (script), with
# no descriptor open but the standard three and at most N in all.
cases=(
  # An OK box: its text. A question: its text, then nobody to ask.
  "with|notes.txt|0|notes: Hello from notes.txt|The second line."
  "with|/F=4 notes.txt|0|notes: Hello from notes.txt|$no_one_to_ask"
  # No arguments and no VOSPERIN.TXT: the missing-file dialog.
  "empty||0|$not_found|VOSPERIN.TXT"
  # A stray argument: the bad-argument dialog.
  "with|/X notes.txt|0|$bad_option|/X|$stray"
  # A bad style number: the failure report and status 1.
  "with|/F=abc notes.txt|1|'abc' is not a valid integer value."
  # In Japanese (LANGUAGE, which needs no locale installed) the texts are
  # the Japanese ones.
  "empty LANGUAGE=ja||0|ｴﾗｰ: Vosperin：この ﾌｧｲﾙ が見つかりません。|VOSPERIN.TXT"
  "with LANGUAGE=ja|/F=abc notes.txt|1|ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ: EConvertErrorがﾓｼﾞｭｰﾙ vosperin の|'abc' は整数ではありません."
  # A Shift-JIS file in a UTF-8 locale, and a UTF-16 file: their text.
  "with LC_ALL=ja_JP.UTF-8|sjis.txt|0|sjis: 日本語のテキスト"
  "with|utf16.txt|0|utf16: UTF-16 の日本語"
  # With VOSPERIN_EXIT=button: 1 for the OK box, 255 after each error
  # dialog (nobody to ask, a missing file, a stray argument), 255 after
  # the failure report.
  "with VOSPERIN_EXIT=button|notes.txt|1|notes: Hello from notes.txt"
  "with VOSPERIN_EXIT=button|/F=4 notes.txt|255|$no_one_to_ask"
  "empty VOSPERIN_EXIT=button||255|$not_found"
  "with VOSPERIN_EXIT=button|/X notes.txt|255|$bad_option|/X"
  "with VOSPERIN_EXIT=button|/F=abc notes.txt|255|'abc' is not a valid integer value."
  # Help and version on standard output, status 0, whatever the setting.
  "with|/?|0|>$usage_start|>$usage_help"
  "with|--help|0|>$usage_start|>$usage_help"
  "with VOSPERIN_EXIT=button|--version|0|>Vosperin $version"
  # They take away no file name: a file named --help is shown, and
  # ./--help always names a file, whose name is the caption.
  "dashes|--help|0|--help: a file named --help"
  "dashes|./--help|0|--help: a file named --help"
  "empty|./--help|0|$not_found|./--help"
  # A text given on the command line, captioned with the program's name.
  "empty|/M=Hello|0|Vosperin: Hello"
  "empty|/T=Note /m=Hello|0|Note: Hello"
  # "/?" with anything else is a stray argument.
  "with|/? notes.txt|0|$bad_option"
  # A terminal, and too few descriptors for the box: with 5 its copies of
  # the terminal cannot be opened, with 6 its description cannot be read.
  # The box goes to standard error, as with no terminal.
  "with descriptors=5|notes.txt|0|notes: Hello from notes.txt|The second line."
  "with descriptors=6|/F=4 notes.txt|0|notes: Hello from notes.txt|$no_one_to_ask"
)

# The command that runs the program in a terminal of its own, as its
# controlling terminal, with descriptors 0 to 2 only and the limit LIMIT:
# in_terminal LIMIT PROGRAM ARGUMENT... sets `command`. Its standard output
# is what the program writes on the terminal; the program's own standard
# output and error go to $work/out and $work/err.
in_terminal() {
  local run
  run="$(few_descriptors "$1")"
  shift
  run+="$(printf '%q ' "$@")"
  run+="</dev/null >$(printf '%q' "$work/out") 2>$(printf '%q' "$work/err")"
  command=(script -qec "$run" /dev/null)
}

failures=0
skipped=0
for row in "${cases[@]}"; do
  IFS='|' read -r -a fields <<<"$row"
  read -r folder settings <<<"${fields[0]}"
  if ((unlimited)) && [[ $settings =~ (^| )descriptors= ]]; then
    skipped=$((skipped + 1))
    continue
  fi
  read -r -a argv <<<"${fields[1]}"
  expected_status=${fields[2]}
  # A new session has no controlling terminal: /dev/tty cannot be opened.
  command=(setsid -w "$program" "${argv[@]}")
  out=$work/out err=$work/err
  if [[ $settings =~ (^| )descriptors=([0-9]+) ]]; then
    in_terminal "${BASH_REMATCH[2]}" "$program" "${argv[@]}"
    settings=${settings/descriptors=${BASH_REMATCH[2]}/}
    out=$work/terminal err=$work/terminal
  fi
  : >"$work/terminal"
  (cd "$work/$folder" &&
    timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u VOSPERIN_EXIT \
      LC_ALL=C.UTF-8 $settings \
      "${command[@]}" </dev/null >"$out" 2>"$err")
  status=$?
  problems=()
  [ -s "$work/terminal" ] &&
    problems+=("the terminal was written to: $(cat -v "$work/terminal")")
  [ "$status" = "$expected_status" ] ||
    problems+=("exit status $status, expected $expected_status")
  out_expected=0
  for line in "${fields[@]:3}"; do
    if [ "${line:0:1}" = ">" ]; then
      out_expected=1
      grep -qxF -- "${line:1}" "$work/out" ||
        problems+=("standard output lacks the line '${line:1}'")
    else
      grep -qxF -- "$line" "$work/err" ||
        problems+=("standard error lacks the line '$line'")
    fi
  done
  ((out_expected)) || [ ! -s "$work/out" ] ||
    problems+=("standard output is not empty")
  ((out_expected)) && [ -s "$work/err" ] &&
    problems+=("standard error is not empty")
  report_row "[${fields[1]}] in $folder" ||
    report_file "standard error was" "$work/err"
done
echo "$failures of $((${#cases[@]} - skipped)) rows failed"
((failures == 0))
