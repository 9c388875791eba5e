#!/usr/bin/env bash
# The terminal box end to end: vosperin runs in a tmux pane with no display,
# its standard input, output and error redirected, so everything it draws
# must go to the controlling terminal. Each row of the table below starts
# it with some arguments, then keys are sent and the pane is read.
#
# Usage: terminal_box_test.sh path/to/vosperin
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
source "$here/fixtures.sh"
program=$(find_program "$1")

# Every wait ends after this many seconds.
readonly kPatience=10

make_work
make_fixtures "$work"
# A pane's shell that ignores SIGHUP outlives its tmux server: each row ends
# its own, and what a row left when the script stops goes at exit.
end_pane_shells() {
  local shell
  for shell in "$work"/run*/shell; do
    [ -s "$shell" ] && kill "$(cat "$shell")" 2>/dev/null
    rm -f "$shell"
  done
}
at_exit end_pane_shells

# The table. A row's first line holds three fields separated by "|":
#   what the row shows
#   folder to run in (under the fixtures), and environment settings; the
#     word "nohup" among them runs the program with SIGHUP ignored, the
#     word "timeout" runs it under "timeout 3" (in a process group of its
#     own, outside the terminal's foreground group); the word "typed"
#     leaves the program's standard input on the terminal;
#     "descriptors=N" runs it with descriptors 0 to 2 only and at most N
#   the arguments, separated by spaces
# and each further line one step:
#     show TEXT      the pane shows TEXT (waits for it)
#     gone TEXT      the pane does not show TEXT
#     selected TEXT  the button showing TEXT is drawn selected (reverse)
#     key KEYS       tmux send-keys KEYS
#     open           the program is still running (after a short pause)
#     signal NAME    sends signal NAME to the program
#     resize WxH     resizes the pane's window
#     centred        the box's frame is centred in the pane
#     title          the pane's title is still the one it had at the start
#     raw BYTES      the bytes written to the pane contain BYTES (printf
#                    escapes), e.g. a Shift-JIS text as Shift-JIS
#     exit N         the program ends with status N; the terminal is back as
#                    it was (modes, main screen, visible cursor)
#     hangup         the terminal goes away (the tmux server is killed)
#     ended N        the program ends by itself with status N (for a row
#                    whose terminal has gone away)
#     stderr TEXT    standard error holds TEXT
cases=(
  # No arguments: VOSPERIN.TXT from the current folder, captioned VOSPERIN.
  "no arguments, VOSPERIN.TXT|with|
   show ─ VOSPERIN ─
   show Hello from VOSPERIN.TXT
   selected OK
   key Enter
   exit 0"
  # No arguments and no VOSPERIN.TXT: the missing-file dialog names it.
  "no arguments, no file|empty LC_ALL=ja_JP.UTF-8|
   show ─ ｴﾗｰ ─
   show Vosperin：この ﾌｧｲﾙ が見つかりません。
   show VOSPERIN.TXT
   key Escape
   exit 0
   stderr VOSPERIN.TXT"
  # Yes/No: Y presses Yes, and the box closes.
  "/F=4, Y|with|/F=4 notes.txt
   show [ Yes ]
   selected Yes
   key y
   exit 0"
  # Yes/No: Escape is ignored there, the box stays; then N presses No.
  "/F=4, Escape then N|with|/F=4 notes.txt
   show [ Yes ]
   key Escape
   open
   show [ Yes ]
   key N
   exit 0"
  # Arrows and Tab move the selection (Up and Down too, where the text
  # fits); Enter presses the selected button.
  "/F=3, Right, Tab, Left|with|/F=3 notes.txt
   show Cancel
   selected Yes
   key Right
   selected No
   key Tab
   selected Cancel
   key Right
   selected Yes
   key Left
   selected Cancel
   key Up
   selected No
   key Down
   selected Cancel
   key Enter
   exit 0"
  # The focus goes round: Left on the first button reaches the last; with a
  # Help button, Left on OK reaches Help, where Enter leaves the box open;
  # Shift+Tab goes back from there.
  "/F=1, Left wraps to Cancel|with VOSPERIN_EXIT=button|/F=1 notes.txt
   selected OK
   key Left
   selected Cancel
   key Enter
   exit 2"
  "/F=16385, Left reaches Help|with VOSPERIN_EXIT=button|/F=16385 notes.txt
   selected OK
   key Left
   selected Help
   key Enter
   open
   key BTab
   selected Cancel
   key Enter
   exit 2"
  # Yes/No/Cancel: Escape gives Cancel and closes the box.
  "/F=3, Escape|with|/F=3 notes.txt
   show Cancel
   key Escape
   exit 0"
  # The default button comes from the style: 0x100 is the second.
  "/F=\$103, default No|with|/F=\$103 notes.txt
   show Cancel
   selected No
   key Enter
   exit 0"
  # Help never closes the box. Neither Help nor OK has an underlined
  # letter, so O presses nothing; Escape gives OK.
  "/F=\$4000, Help|with|/F=\$4000 notes.txt
   show Help
   selected OK
   key Right
   selected Help
   key Enter
   open
   key o
   open
   key Escape
   exit 0"
  # The icon is a short mark before the text.
  "/F=48, warning|with|/F=48 notes.txt
   show  !   Hello
   key Enter
   exit 0"
  # A long file fills the screen's height; the bottom border says which of
  # its lines are in view. Down, the page keys, End and Home move the text,
  # never past its ends, while Right, Left and Enter still work the buttons.
  # A Unix file's last LF ends its last line: no empty row after it.
  "Unix file, no blank last row|with|unix.txt
   show 1-19/200
   key End
   show -200/200
   key Enter
   exit 0"
  "long file scrolls|with|/F=1 long.txt
   show line 1 of 200
   show 1-19/200
   gone line 20 of 200
   centred
   key Down
   show 2-20/200
   show line 20 of 200
   gone line 1 of 200
   key Right
   selected Cancel
   key Down
   show 3-21/200
   selected Cancel
   key NPage
   show 22-40/200
   show line 40 of 200
   key End
   show 183-200/200
   show line 200 of 200
   key Down
   key NPage
   show 183-200/200
   key PPage
   show 164-182/200
   key Up
   show 163-181/200
   key Home
   show 1-19/200
   show line 1 of 200
   key Up
   show 1-19/200
   key Left
   selected OK
   key Enter
   exit 0"
  # A resize keeps the same line at the top, and at the end the view grows
  # upwards. The row after the last line break is in view at the end.
  "long file, resize|with|long.txt
   show 1-19/200
   key NPage
   key NPage
   show 39-57/200
   resize 100x30
   show 39-63/200
   centred
   key End
   show 177-200/200
   resize 80x40
   show 167-200/200
   show line 167 of 200
   key Enter
   exit 0"
  # Escape sequences in a file are shown, not obeyed.
  "escape sequences|with|escapes.txt
   show ^[]0;pwned^G
   show ^[[2J
   show before
   title
   key Enter
   exit 0
   title"
  # Japanese in a UTF-8 locale: buttons in Japanese, centred by width.
  "Japanese, UTF-8|with LC_ALL=ja_JP.UTF-8|/T=日本語 /F=4 japanese.txt
   show ─ 日本語 ─
   show はい(Y)
   show いいえ(N)
   centred
   key n
   exit 0"
  # A Japanese locale that is not installed leaves the program in "C": the
  # buttons are in English, which that locale can show.
  "Japanese locale not installed|with LC_ALL=ja_NOPE.UTF-8|/F=4 notes.txt
   show [ Yes ]
   key n
   exit 0"
  # A Shift-JIS file in a Shift-JIS locale reaches the terminal in
  # Shift-JIS: 日本語 is 93 FA 96 7B 8C EA there, never the UTF-8 bytes.
  "Shift-JIS locale|with LC_ALL=ja_JP.SJIS|/T=sjis sjis.txt
   show sjis
   raw \x93\xfa\x96\x7b\x8c\xea
   key Enter
   exit 0"
  # A Shift-JIS file in a UTF-8 locale: its text, not replacement marks.
  "Shift-JIS file, UTF-8 locale|with LC_ALL=ja_JP.UTF-8|sjis.txt
   show 日本語のテキスト
   key Enter
   exit 0"
  # A UTF-16 file: its characters, without the byte-order mark.
  "UTF-16 file|with|utf16.txt
   show UTF-16 の日本語
   key Enter
   exit 0"
  # Resizing redraws the box centred in the new size.
  "resize|with|/F=1 notes.txt
   show Hello
   centred
   resize 50x14
   show Hello
   centred
   resize 100x30
   show Hello
   centred
   key Enter
   exit 0"
  # A screen too small for the box: one row of text in view with its
  # mark, the buttons close up and the selected one stays in sight.
  "small screen|with|/F=3 notes.txt
   show Hello from notes
   resize 24x6
   show 1/2
   gone The second line
   key Right
   key Right
   show [Cancel]
   selected Cancel
   resize 80x24
   show Hello from notes
   key Escape
   exit 0"
  # Five rows down to one still show the text, and Down scrolls it in
  # sight. The blank rows around it go first (five and four rows), then the
  # top border with the caption (three), then the bottom border with the
  # mark (two), then the buttons' row (one), whose buttons still answer:
  # Right moves to Cancel unseen, and Enter presses it.
  "five rows down to one|with VOSPERIN_EXIT=button|/F=1 long.txt
   show line 1 of 200
   resize 60x5
   show line 1 of 200
   show line 2 of 200
   show 1-2/200
   key Down
   show line 3 of 200
   show 2-3/200
   resize 60x4
   show line 2 of 200
   show 2/200
   resize 60x3
   show line 2 of 200
   show [ Cancel ]
   show 2/200
   gone ─ long ─
   resize 60x2
   show line 2 of 200
   show [ Cancel ]
   gone 2/200
   resize 60x1
   show line 2 of 200
   gone Cancel
   key Down
   show line 3 of 200
   key Right
   key Enter
   exit 2"
  # A text area one column wide: a double-width character that cannot fit
  # shows as a mark, not as nothing.
  "one column|with|japanese.txt
   show 短い行
   resize 5x40
   show ?
   key Enter
   exit 0"
  # A style Windows refuses: the box-failure dialog, in the terminal.
  "/F=7 refused|with LC_ALL=ja_JP.UTF-8|/F=7 notes.txt
   show ─ ｴﾗｰ ─
   show Vosperin：ﾒｯｾｰｼﾞﾎﾞｯｸｽ を作成する
   show 足りません。
   key Enter
   exit 0
   stderr ﾒﾓﾘ が足りません"
  # The error dialog's "&" rule: R&D.txt shows as RD.txt.
  "missing R&D.txt|with LC_ALL=ja_JP.UTF-8|R&D.txt
   show ─ ｴﾗｰ ─
   show RD.txt
   gone R&D.txt
   key Enter
   exit 0"
  # A bad style number: the failure report, then status 1.
  "/F=abc failure report|with LC_ALL=ja_JP.UTF-8|/F=abc notes.txt
   show ─ ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ ─
   show EConvertError
   show 'abc' は整数ではありません.
   show  X 
   key Enter
   exit 1
   stderr 'abc' は整数ではありません"
  # With VOSPERIN_EXIT=button the status is the button's ID: a letter,
  # Escape, Enter on the default, and 255 after the failure report.
  "button status: N is No|with VOSPERIN_EXIT=button|/F=3 notes.txt
   show Cancel
   key n
   exit 7"
  "button status: Escape is Cancel|with VOSPERIN_EXIT=button|/F=3 notes.txt
   show Cancel
   key Escape
   exit 2"
  "button status: I is Ignore|with VOSPERIN_EXIT=button|/F=2 notes.txt
   show Ignore
   key i
   exit 5"
  "button status: Continue|with VOSPERIN_EXIT=button|/F=6 notes.txt
   show Continue
   key c
   exit 11"
  # Alt with a letter reaches the box as Escape and the letter: it is the
  # letter, never Escape's answer. Alt+O is no button's letter on an OK box,
  # which stays open. Escape followed at once by a key that is no character
  # is still Escape.
  "button status: Alt+N is No|with VOSPERIN_EXIT=button|/F=3 notes.txt
   show Cancel
   key M-n
   exit 7"
  "button status: Alt+C is Continue|with VOSPERIN_EXIT=button|/F=6 notes.txt
   show Continue
   key M-c
   exit 11"
  "button status: Alt+O on OK|with VOSPERIN_EXIT=button|notes.txt
   show [ OK ]
   key M-o
   open
   key Enter
   exit 1"
  "button status: Escape and Right at once|with VOSPERIN_EXIT=button|/F=3 notes.txt
   show Cancel
   key Escape Right
   exit 2"
  "button status: the default, Try Again|with VOSPERIN_EXIT=button|/F=\$106 notes.txt
   selected Try Again
   key Enter
   exit 10"
  "button status: the error dialog|with LC_ALL=ja_JP.UTF-8 VOSPERIN_EXIT=button|/F=7 notes.txt
   show ─ ｴﾗｰ ─
   key Enter
   exit 255"
  "button status: the failure report|with VOSPERIN_EXIT=button|/F=abc notes.txt
   show EConvertError
   key Enter
   exit 255"
  # VOSPERIN_TIMEOUT: the box closes by itself, though Yes/No has no way
  # out but its buttons, counting the seconds down in its bottom border;
  # 124 is the status with VOSPERIN_EXIT=button. A value that is not whole
  # seconds is said on standard error, and the box waits.
  "closes by itself, counting down|with VOSPERIN_EXIT=button VOSPERIN_TIMEOUT=3|/F=4 notes.txt
   show └─ 2 s ─
   show └─ 1 s ─
   exit 124"
  "closes by itself, status 0|with VOSPERIN_TIMEOUT=1|/F=4 notes.txt
   exit 0"
  # So do the error dialogs and the failure report.
  "the error dialog closes by itself|with VOSPERIN_EXIT=button VOSPERIN_TIMEOUT=2|gone.txt
   show this file cannot be found
   exit 124"
  "the failure report closes by itself|with VOSPERIN_TIMEOUT=2|/F=abc notes.txt
   show EConvertError
   exit 1"
  "timeout not in whole seconds|with VOSPERIN_EXIT=button VOSPERIN_TIMEOUT=2.5|/F=4 notes.txt
   show [ Yes ]
   gone 2 s
   key n
   exit 7
   stderr VOSPERIN_TIMEOUT=\"2.5\" is not a whole number of seconds"
  # The buttons in the locale's language, from Qt's translations, with the
  # letters they mark.
  "German buttons|with LC_ALL=de_DE.UTF-8 VOSPERIN_EXIT=button|/F=3 notes.txt
   show Abbrechen
   selected Ja
   show Nein
   key n
   exit 7"
  "French buttons|with LC_ALL=fr_FR.UTF-8 VOSPERIN_EXIT=button|/F=2 notes.txt
   show Abandonner
   show Réessayer
   key i
   exit 5"
  # Ctrl+C interrupts as in any terminal program; the terminal is restored.
  "Ctrl+C|with|/F=1 notes.txt
   show Cancel
   key C-c
   exit 130"
  # SIGTERM, SIGHUP and SIGQUIT restore the terminal, then end the program.
  "SIGTERM|with|/F=1 notes.txt
   show Cancel
   signal TERM
   exit 143"
  "SIGHUP|with|/F=1 notes.txt
   show Cancel
   signal HUP
   exit 129"
  "SIGQUIT|with|/F=1 notes.txt
   show Cancel
   signal QUIT
   exit 131"
  # So do the other signals whose default action ends the program.
  "SIGUSR1|with|/F=1 notes.txt
   show Cancel
   signal USR1
   exit 138"
  "SIGALRM|with|/F=1 notes.txt
   show Cancel
   signal ALRM
   exit 142"
  "a real-time signal|with|/F=1 notes.txt
   show Cancel
   signal RTMIN+2
   exit 164"
  # The terminal goes away while the box is open, and SIGHUP is ignored (as
  # under nohup): the box closes at once, nothing is left running.
  "lost terminal|with nohup|/F=4 notes.txt
   show [ Yes ]
   hangup
   ended 0"
  # Yes/No has no close answer: a script is told nobody answered (125),
  # not Cancel, a button the box never had.
  "lost terminal, Yes/No, button status|with nohup VOSPERIN_EXIT=button|/F=4 notes.txt
   show [ Yes ]
   hangup
   ended 125"
  # OK/Cancel closes as Escape would: Cancel.
  "lost terminal, OK/Cancel, button status|with nohup VOSPERIN_EXIT=button|/F=1 notes.txt
   show [ Cancel ]
   hangup
   ended 2"
  # /dev/stdin on a terminal is read to its end (Ctrl+D), as a pipe is,
  # then shown in the box on that terminal.
  "/dev/stdin from the terminal|with typed|/T=typed /dev/stdin
   key first Enter
   key C-d
   show ─ typed ─
   show first
   key Enter
   exit 0"
  # Under "timeout" the program is in the background: it stops as it takes
  # over the terminal, and the timeout's SIGTERM (with SIGCONT) still ends
  # it, with the terminal left as it was: timeout's status 124.
  "under timeout|with timeout|notes.txt
   exit 124"
  # Seven descriptors are enough for the box: the three standard ones, the
  # terminal's, and three more (with fewer its text goes to standard error,
  # as in the headless table).
  "seven descriptors|with descriptors=7|/F=4 notes.txt
   show Hello from notes
   key n
   exit 0"
  # A terminal that cannot place the cursor: nothing is drawn, and as with
  # no terminal at all the text goes to standard error, where an OK box has
  # done its job.
  "TERM=dumb|with TERM=dumb|notes.txt
   exit 0
   stderr Hello from notes"
)

failures=0
row_name=""
row_failed=0
problems=()
fail() {
  problems+=("$*")
  row_failed=1
}

pane() { tmux_ capture-pane -p -t test 2>/dev/null; }

# The captions of the buttons drawn in reverse video.
selected_buttons() {
  tmux_ capture-pane -e -p -t test 2>/dev/null | sed 's/\x1b\[0m/\n/g' |
    grep -E $'\x1b\\[([0-9;]*;)?7(;[0-9;]*)?m' |
    sed 's/\x1b\[[0-9;]*m//g'
}

pane_shows() { pane | grep -qF -- "$1"; }
status_written() { [ -e "$run/status" ]; }

# True when the frame ("┌...┐" to "└...┘") is centred in the pane.
frame_centred() {
  local width height top="" bottom="" left="" right="" i=0 line
  width=$(tmux_ display -p -t test '#{pane_width}')
  height=$(tmux_ display -p -t test '#{pane_height}')
  while IFS= read -r line; do
    if [ -z "$top" ] && [[ $line == *┌* ]]; then
      top=$i
      local before=${line%%┌*} through=${line%┐*}┐
      left=$(printf '%s' "$before" | LC_ALL=C.UTF-8 wc -L)
      right=$((width - $(printf '%s' "$through" | LC_ALL=C.UTF-8 wc -L)))
    fi
    [[ $line == *└* ]] && bottom=$i
    i=$((i + 1))
  done < <(pane)
  [ -n "$top" ] && [ -n "$bottom" ] || return 1
  local below=$((height - 1 - bottom))
  ((left - right <= 1 && right - left <= 1 && top - below <= 1 &&
    below - top <= 1))
}

run_step() {
  local verb=${1%% *} argument=""
  [[ $1 == *" "* ]] && argument=${1#* }
  case $verb in
    show) wait_until "$kPatience" pane_shows "$argument" ||
      fail "the pane does not show '$argument':"$'\n'"$(pane)" ;;
    gone) pane_shows "$argument" && fail "the pane shows '$argument'" ;;
    selected) wait_until "$kPatience" eval 'selected_buttons | grep -qF -- "$argument"' ||
      fail "'$argument' is not selected; selected: $(selected_buttons)" ;;
    key) tmux_ send-keys -t test $argument; sleep 0.1 ;;
    open) sleep 0.3; status_written && fail "the box closed" ;;
    signal) kill -s "$argument" "$(cat "$run/pid")" ;;
    resize) tmux_ resize-window -t test -x "${argument%x*}" -y "${argument#*x}"
      sleep 0.3 ;;
    centred) wait_until "$kPatience" frame_centred ||
      fail "the box is not centred:"$'\n'"$(pane)" ;;
    title) [ "$(tmux_ display -p -t test '#{pane_title}')" = before ] ||
      fail "the pane's title changed to" \
        "'$(tmux_ display -p -t test '#{pane_title}')'" ;;
    raw) local bytes
      bytes=$(printf "$argument")
      wait_until "$kPatience" eval 'LC_ALL=C grep -qaF -- "$bytes" "$run/raw"' ||
        fail "the pane was not sent the bytes $argument" ;;
    exit) if ! wait_until "$kPatience" status_written; then
        fail "the program did not end"
        return
      fi
      [ "$(cat "$run/status")" = "$argument" ] ||
        fail "exit status $(cat "$run/status"), expected $argument"
      wait_until "$kPatience" [ -e "$run/after" ]
      cmp -s "$run/before" "$run/after" ||
        fail "terminal modes not restored: $(cat "$run/before") -> $(cat "$run/after")"
      [ "$(tmux_ display -p -t test '#{alternate_on}')" = 0 ] ||
        fail "still on the alternate screen"
      [ "$(tmux_ display -p -t test '#{cursor_flag}')" = 1 ] ||
        fail "the cursor is still hidden" ;;
    hangup) tmux_ kill-server ;;
    ended) if ! wait_until "$kPatience" status_written; then
        fail "the program did not end"
        kill -KILL "$(cat "$run/pid")"
        return
      fi
      [ "$(cat "$run/status")" = "$argument" ] ||
        fail "exit status $(cat "$run/status"), expected $argument" ;;
    stderr) grep -qF -- "$argument" "$run/stderr" ||
      fail "standard error lacks '$argument': $(cat "$run/stderr")" ;;
    *) fail "unknown step '$1'" ;;
  esac
}

number=0
for row in "${cases[@]}"; do
  IFS='|' read -r row_name place arguments <<<"${row%%$'\n'*}"
  steps=${row#*$'\n'}
  row_failed=0
  problems=()
  number=$((number + 1))
  run="$work/run$number"
  mkdir -p "$run"
  read -r folder settings <<<"$place"
  read -r -a argv <<<"$arguments"
  ignore_hangup=0
  if [[ " $settings " == *" nohup "* ]]; then
    ignore_hangup=1
    settings=$(sed 's/\bnohup\b//' <<<"$settings")
  fi
  input=/dev/null
  if [[ " $settings " == *" typed "* ]]; then
    input=/dev/tty
    settings=$(sed 's/\btyped\b//' <<<"$settings")
  fi
  wrapper=""
  if [[ $settings =~ (^| )descriptors=([0-9]+) ]]; then
    wrapper=$(few_descriptors "${BASH_REMATCH[2]}")
    settings=${settings/descriptors=${BASH_REMATCH[2]}/}
  fi
  if [[ " $settings " == *" timeout "* ]]; then
    wrapper="timeout -k 10 3"
    settings=$(sed 's/\btimeout\b//' <<<"$settings")
  fi

  # The pane waits for "go" so that its title and the copy of its output
  # are in place before the program starts.
  {
    echo 'trap : INT'  # Ctrl+C must end the program, not this script.
    printf 'echo $$ > %q\n' "$run/shell"
    # Ignored here, SIGHUP is ignored in the program too; the script lives
    # on after its terminal to write the program's status.
    ((ignore_hangup)) && echo "trap '' HUP"
    printf 'cd %q\n' "$work/$folder"
    printf 'while [ ! -e %q ]; do sleep 0.05; done\n' "$run/go"
    printf 'stty -g > %q\n' "$run/before"
    printf '%s env -u DISPLAY -u WAYLAND_DISPLAY -u VOSPERIN_EXIT LC_ALL=C.UTF-8 %s sh -c %q vosperin' \
      "$wrapper" "$settings" 'echo $$ > "$1"; shift; exec "$@"'
    printf ' %q' "$run/pid" "$program" "${argv[@]}"
    printf ' < %q > %q 2> %q\n' "$input" "$run/stdout" "$run/stderr"
    printf 'echo $? > %q\n' "$run/status.tmp"
    printf 'mv %q %q\n' "$run/status.tmp" "$run/status"
    printf 'stty -g > %q\n' "$run/after"
    echo 'exec sleep 600'
  } >"$run/pane.sh"

  tmux_next terminal
  LC_ALL=C.UTF-8 tmux_ new-session -d -s test -x 80 -y 24 "bash $run/pane.sh"
  tmux_ select-pane -t test -T before
  tmux_ pipe-pane -t test -o "cat > $run/raw"
  touch "$run/go"

  while IFS= read -r step; do
    step=${step#   }
    [ -n "$step" ] && run_step "$step"
    ((row_failed)) && break
  done <<<"$steps"
  end_pane_shells
  report_row "[$row_name]" ||
    echo "  arguments: $arguments  settings: $place" >&2
done

echo "$failures of ${#cases[@]} rows failed"
((failures == 0))
