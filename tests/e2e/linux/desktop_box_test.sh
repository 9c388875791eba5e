#!/usr/bin/env bash
# The desktop box end to end: the built program on its own Xvfb display,
# driven from a table of command lines and files. For each row it reads the
# box's title and checks that its window carries the program's icon, copies
# the box with Ctrl+C and reads the clipboard, presses the keys, and checks
# the exit status.
#   desktop_box_test.sh path/to/vosperin
set -u
source "$(dirname "$0")/../../lib.sh"
program=$(find_program "$1")
require_tools Xvfb xdotool xclip xprop iconv
make_work

# With -noreset the server does not reset each time the last box of a row
# closes. Its second screen is as small as a phone's.
screen_sizes=(1024x768 320x240)
start_display "${screen_sizes[0]}x24" -noreset -screen 1 "${screen_sizes[1]}x24" ||
  exit 1
display=$DISPLAY
unset LANG LANGUAGE LC_MESSAGES VOSPERIN_TIMEOUT VOSPERIN_FONT

# Fixtures: a folder without VOSPERIN.TXT, one with it, and the files.
mkdir "$work/empty" "$work/default" "$work/files"
printf 'Default text\r\nline 2' >"$work/default/VOSPERIN.TXT"
cd "$work/files"
printf 'Hello\r\nworld & <b>\r\n' >notes.txt
printf 'x' >.txt
printf 'Changed?\r\n' >'report[*].txt'
printf 'Red\r\n' >$'esc\e[31mred.txt'
# «日本語のテキスト» and «２行目» in Shift_JIS, in a file named «日本語.txt».
sjis_name=$(printf '日本語.txt' | iconv -f UTF-8 -t CP932)
printf '日本語のテキスト\r\n２行目' | iconv -f UTF-8 -t CP932 >"$sjis_name"
printf 'こんにちは、世界\r\nUTF-8 の行' >utf8.txt
# The same text in Shift_JIS, and in UTF-16 with its byte-order mark.
printf '日本語のテキスト\r\n２行目' | iconv -f UTF-8 -t CP932 >sjis.txt
{ printf '\377\376'; printf '日本語のテキスト\r\n２行目' |
    iconv -f UTF-8 -t UTF-16LE; } >utf16.txt
# Far more lines than the screen holds: the box scrolls them.
seq -f 'line %g of a long text' 20000 | sed 's/$/\r/' >long.txt
# One line of 4 MB, and 50 MB of short lines.
prose='The quick brown fox jumps over the lazy dog; pack my box with five dozen jugs.'
yes "$prose" | head -c 4M | tr '\n' ' ' >one-line.txt
yes "$prose" | head -c 50M | sed 's/$/\r/' >short-lines.txt

dashes='---------------------------'
# What Ctrl+C copies: caption, text, buttons (each followed by three
# spaces), between dash lines, every line ended by CR LF.
copied() {
  printf '%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n' \
    "$dashes" "$1" "$dashes" "$2" "$dashes" "$3" "$dashes"
}

not_found='Vosperin：この ﾌｧｲﾙ が見つかりません。'
bad_option='Vosperin：起動時オプションが不正です。'
no_memory='Vosperin：ﾒｯｾｰｼﾞﾎﾞｯｸｽ を作成する ﾒﾓﾘ が足りません。'
failures=0
rows=0

# Copies the box with Ctrl+C into $got_copy; true when it is $want_copy.
copies_as_wanted() {
  xdotool key --clearmodifiers ctrl+c
  got_copy=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
  # shellcheck disable=SC2053  # the wanted text is a pattern
  [[ $got_copy == $want_copy ]]
}

# CPU time a process has used, in ticks of 1/100 s (user and system).
cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0
}

# row NAME FOLDER LOCALE ARGS KEYS STATUS TITLE TEXT BUTTONS [limit=KB] [screen=N]
#   LOCALE may be followed by environment settings; ARGS are split at
#   spaces; KEYS are xdotool key names pressed in turn.
#   TEXT is a pattern ("*" matches anything) for the copied text, or "-"
#   where the text is too large to copy here. limit= bounds the program's
#   address space (ulimit -v); screen= is the screen of the display.
row() {
  local name=$1 folder=$2 locale=$3 args=$4 keys=$5 status=$6 title=$7
  local text=$8 buttons=$9 limit=unlimited screen=0
  [ $# -gt 9 ] && local "${@:10}"
  local -x DISPLAY="$display.$screen"
  rows=$((rows + 1))
  local problems=() pid window='' got_title got_copy want_copy
  # No session gave a runtime folder (sudo, cron): the program makes its
  # own for Qt, says nothing of it, and leaves nothing behind.
  local runtime_folders
  runtime_folders=$(find /tmp -maxdepth 1 -name 'vosperin-runtime-*' | wc -l)
  (cd "$work/$folder" && ulimit -v "$limit" &&
    exec env -u VOSPERIN_EXIT -u XDG_RUNTIME_DIR LC_ALL=$locale "$program" $args \
    >/dev/null 2>"$work/stderr") &
  pid=$!
  if ! wait_until 10 box_window; then
    problems+=("no window appeared")
  else
    # The whole box, buttons included, is on the screen.
    local x y width height size=${screen_sizes[$screen]}
    eval "$(xdotool getwindowgeometry --shell "$window" | tr 'A-Z' 'a-z' |
            grep -E '^(x|y|width|height)=')"
    ((x >= 0 && y >= 0 && x + width <= ${size%x*} && y + height <= ${size#*x})) ||
      problems+=("window ${width}x${height} at $x,$y is not on the $size screen")
    # Once the box is up the program has nothing to do: it waits.
    sleep 0.3
    local busy
    busy=$(cpu_ticks "$pid")
    sleep 1
    busy=$(($(cpu_ticks "$pid") - busy))
    ((busy <= 10)) || problems+=("busy for $busy of 100 ticks with the box up")
    # The icon is the module's own: every box and dialog has it.
    xprop -id "$window" _NET_WM_ICON | head -c 100 | grep -q '_NET_WM_ICON(CARDINAL) = ' ||
      problems+=("no _NET_WM_ICON on the window")
    got_title=$(xdotool getwindowname "$window")
    [ "$got_title" = "$title" ] || problems+=("title «$got_title», wanted «$title»")
    timeout 5 xdotool windowfocus --sync "$window"
    # The title is matched as it stands, "[*]" and all.
    want_copy=$(copied "$(printf '%s' "$title" | sed 's/[][*?\\]/\\&/g')" \
      "$text" "$buttons")
    [ "$text" = - ] && got_copy=$want_copy
    [ "$text" = - ] || wait_until 30 copies_as_wanted
    [ "$text" = - ] || [[ $got_copy == $want_copy ]] ||
      problems+=("copied:" "$(printf '%s' "$got_copy" | od -c | head -20)"
             "wanted:" "$(printf '%s' "$want_copy" | od -c | head -20)")
    for key in $keys; do
      timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null
      xdotool key --clearmodifiers "$key"
      sleep 0.1
    done
  fi
  finish "$pid"
  local got_status=$?
  ((FINISH_KILLED)) && problems+=("still running after the keys «$keys»")
  [ "$got_status" = "$status" ] || problems+=("status $got_status, wanted $status")
  # Standard error holds the program's own lines alone: an error dialog's
  # caption and text, and nothing for a box (Qt's warnings stay out).
  case $title in
    "ｴﾗｰ" | Error | "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ" | "Application Error")
      [[ $(head -n 1 "$work/stderr") == "$title: "* ]] ||
        problems+=("standard error does not start with the dialog's caption") ;;
    *)
      [ ! -s "$work/stderr" ] || problems+=("standard error is not empty") ;;
  esac
  [ "$(find /tmp -maxdepth 1 -name 'vosperin-runtime-*' | wc -l)" = "$runtime_folders" ] ||
    problems+=("a runtime folder was left in /tmp")
  report_row "$name" \
    "LC_ALL=$locale vosperin $args (in $folder), keys «$keys»" ||
    report_file "standard error was" "$work/stderr"
}

#   name                   folder  locale       args           keys    status title  text  buttons
row "no arguments, no VOSPERIN.TXT" \
                            empty   ja_JP.UTF-8  ""             Return  0 "ｴﾗｰ" "$not_found"$'\r'VOSPERIN.TXT "OK   "
row "no arguments, VOSPERIN.TXT" \
                            default C.UTF-8      ""             Return  0 VOSPERIN $'Default text\r\nline 2\r\n' "OK   "
row "stray argument, missing file" \
                            files   ja_JP.UTF-8  "stray gone.txt" Escape 0 "ｴﾗｰ" "$bad_option" "OK   "
row "style not a number"    files   ja_JP.UTF-8  "/F=abc notes.txt" Return 1 "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ" \
    "EConvertErrorがﾓｼﾞｭｰﾙ vosperin の"$'\n'"* で発生しました。"$'\n'"'abc' は整数ではありません."$'\n' "OK   "
row "Yes No, pressing Yes"  files   C.UTF-8      "/F=4 notes.txt" y     0 notes $'Hello\r\nworld & <b>\r\n' "Yes   No   "
row "Yes No, pressing No"   files   C.UTF-8      "/F=4 /T=Ask notes.txt" n 0 Ask $'Hello\r\nworld & <b>\r\n' "Yes   No   "
row "Yes No Cancel, Escape" files   C.UTF-8      "/F=3 notes.txt" Escape 0 notes $'Hello\r\nworld & <b>\r\n' "Yes   No   Cancel   "
row "Shift_JIS file, Shift_JIS locale" \
                            files   ja_JP.SJIS   "/F=4 $sjis_name" y   0 "日本語" $'日本語のテキスト\r\n２行目\r\n' "はい(Y)   いいえ(N)   "
row "UTF-8 file, UTF-8 locale" \
                            files   ja_JP.UTF-8  "/F=\$40 /T=挨拶 utf8.txt" Return 0 "挨拶" $'こんにちは、世界\r\nUTF-8 の行\r\n' "OK   "
row "Shift_JIS file, UTF-8 locale" \
                            files   ja_JP.UTF-8  "sjis.txt"     Return  0 sjis $'日本語のテキスト\r\n２行目\r\n' "OK   "
row "UTF-16 file"           files   C.UTF-8      "utf16.txt"    Return  0 utf16 $'日本語のテキスト\r\n２行目\r\n' "OK   "
row "R&D.txt missing"       files   ja_JP.UTF-8  "R&D.txt"      Return  0 "ｴﾗｰ" "$not_found"$'\r'"R&D.txt" "OK   "
row "missing file, in English" \
                            files   C.UTF-8      "gone.txt"     Return  0 Error "Vosperin: this file cannot be found."$'\r'"gone.txt" "OK   "
row "more lines than the screen holds" \
                            files   C.UTF-8      "/F=1 long.txt" Escape 0 long $'line 1 of a long text\r\n'*$'line 20000 of a long text\r\n' "OK   Cancel   "
row "empty caption"         files   C.UTF-8      ".txt"         Return  0 "" $'x\r\n' "OK   "
row "\"[*]\" in the caption" files  C.UTF-8      "report[*].txt" Return 0 "report[*]" $'Changed?\r\n' "OK   "
# The title spells ESC; Ctrl+C copies the caption as it stands.
row "ESC in the caption"    files   C.UTF-8      $'esc\e[31mred.txt' Return 0 "esc^[[31mred" - "OK   "
row "one line of 4 MB"      files   C.UTF-8      "/F=1 one-line.txt" Escape 0 one-line "The quick brown fox*jugs. The*"$'\r\n' "OK   Cancel   "
row "50 MB of short lines in 600 MB of address space" \
                            files   C.UTF-8      "short-lines.txt" Return 0 short-lines - "OK   " limit=600000
row "one line of 4 MB in 300 MB of address space" \
                            files   C.UTF-8      "one-line.txt" Return 0 one-line - "OK   " limit=300000
# The box holds the reader's text once: 50 MB needs Qt's own space and
# little more, so the space left is cut below that.
row "50 MB in too little memory for it" \
                            files   ja_JP.UTF-8  "short-lines.txt" Return 1 "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ" "EOutOfMemory*" "OK   " limit=185000
row "four buttons on a 320x240 screen" \
                            files   C.UTF-8      "/F=16438 notes.txt" Escape 0 notes $'Hello\r\nworld & <b>\r\n' "Cancel   Try Again   Continue   Help   " screen=1
row "button set Windows refuses" \
                            files   ja_JP.UTF-8  "/F=7 notes.txt" Return 0 "ｴﾗｰ" "$no_memory" "OK   "

# VOSPERIN_EXIT=button: the status is the button that closed the box.
row "Yes No Cancel, No as the status" \
                            files   "C.UTF-8 VOSPERIN_EXIT=button" "/F=3 notes.txt" n 7 notes $'Hello\r\nworld & <b>\r\n' "Yes   No   Cancel   "
row "failure report as the status" \
                            files   "ja_JP.UTF-8 VOSPERIN_EXIT=button" "/F=abc notes.txt" Return 255 "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ" \
    "EConvertErrorがﾓｼﾞｭｰﾙ vosperin の"$'\n'"* で発生しました。"$'\n'"'abc' は整数ではありません."$'\n' "OK   "
# The focus goes round the buttons as in the Windows box: Left or Shift+Tab
# on OK reaches the last button; Enter on Help leaves the box open.
row "OK Cancel, Left wraps to Cancel" \
                            files   "C.UTF-8 VOSPERIN_EXIT=button" "/F=1 notes.txt" "Left Return" 2 notes $'Hello\r\nworld & <b>\r\n' "OK   Cancel   "
row "OK Cancel, Shift+Tab wraps to Cancel" \
                            files   "C.UTF-8 VOSPERIN_EXIT=button" "/F=1 notes.txt" "shift+Tab Return" 2 notes $'Hello\r\nworld & <b>\r\n' "OK   Cancel   "
row "OK Cancel Help, Left and Enter on Help" \
                            files   "C.UTF-8 VOSPERIN_EXIT=button" "/F=16385 notes.txt" "Left Return Right Right Return" 2 notes $'Hello\r\nworld & <b>\r\n' "OK   Cancel   Help   "
# VOSPERIN_TIMEOUT: the box closes by itself, though Yes/No has no close
# button; 124 as the status with VOSPERIN_EXIT=button, else 0.
row "Yes No closes by itself, 124" \
                            files   "C.UTF-8 VOSPERIN_EXIT=button VOSPERIN_TIMEOUT=4" "/F=4 notes.txt" "" 124 notes $'Hello\r\nworld & <b>\r\n' "Yes   No   "
row "Yes No closes by itself, 0" \
                            files   "C.UTF-8 VOSPERIN_TIMEOUT=4" "/F=4 notes.txt" "" 0 notes $'Hello\r\nworld & <b>\r\n' "Yes   No   "
# So do the error dialogs and the failure report: an unattended script is
# never left waiting on one.
row "missing file closes by itself, 124" \
                            files   "C.UTF-8 VOSPERIN_EXIT=button VOSPERIN_TIMEOUT=4" "gone.txt" "" 124 Error "Vosperin: this file cannot be found."$'\r'"gone.txt" "OK   "
row "stray argument closes by itself, 0" \
                            files   "ja_JP.UTF-8 VOSPERIN_TIMEOUT=4" "stray gone.txt" "" 0 "ｴﾗｰ" "$bad_option" "OK   "
row "failure report closes by itself, 124" \
                            files   "ja_JP.UTF-8 VOSPERIN_EXIT=button VOSPERIN_TIMEOUT=4" "/F=abc notes.txt" "" 124 "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ" \
    "EConvertErrorがﾓｼﾞｭｰﾙ vosperin の"$'\n'"* で発生しました。"$'\n'"'abc' は整数ではありません."$'\n' "OK   "
# The buttons in the locale's language, from Qt's translations, with the
# letters they mark: N is Nein in German, I Ignorer in French.
row "German buttons"        files   "de_DE.UTF-8 VOSPERIN_EXIT=button" "/F=3 notes.txt" n 7 notes $'Hello\r\nworld & <b>\r\n' "Ja   Nein   Abbrechen   "
row "French buttons"        files   "fr_FR.UTF-8 VOSPERIN_EXIT=button" "/F=2 notes.txt" i 5 notes $'Hello\r\nworld & <b>\r\n' "Abandonner   Réessayer   Ignorer   "

# Help and the version need no display: with one set, they still load no
# toolkit (which would warn that XDG_RUNTIME_DIR is not set).
for help in --help --version; do
  rows=$((rows + 1))
  got_status=0
  env -u XDG_RUNTIME_DIR DISPLAY="$display" "$program" "$help" \
    >"$work/stdout" 2>"$work/stderr" || got_status=$?
  problems=()
  [ "$got_status" = 0 ] || problems+=("status $got_status, wanted 0")
  [ -s "$work/stdout" ] || problems+=("nothing on standard output")
  [ -s "$work/stderr" ] && problems+=("standard error is not empty")
  report_row "$help with a display" ||
    report_file "standard error was" "$work/stderr"
done
# Runs where the box cannot come up, or is lost while it is up: the program
# must end by itself, never wait for what cannot come. Each runs in a
# session of its own with no terminal, so a box that cannot be shown on
# the display goes to standard error.
# ends NAME SETUP ACTION ARGS STATUS STDERR
#   SETUP is shell that ends in the command that runs the program (limits,
#   another user, then "exec"); ACTION
#   is done once the box is up: an xdotool command on its window, or
#   "kill-server" (the row's own display then ends); "-" awaits no box.
#   STDERR is a pattern for standard error. With VOSPERIN_EXIT=button.
ends() {
  local name=$1 setup=$2 action=$3 args=$4 status=$5 want_err=$6
  rows=$((rows + 1))
  local problems=() pid window='' row_display=$display row_server=
  if [ "$action" = kill-server ]; then
    # A display of the row's own, for the server to die under the box.
    local main_server=$XVFB_PID
    if ! xvfb_start 640x480x24 -noreset; then
      XVFB_PID=$main_server DISPLAY=$display
      problems=("no display of its own")
      report_row "$name"
      return
    fi
    row_display=$DISPLAY row_server=$XVFB_PID
    XVFB_PID=$main_server DISPLAY=$display
  fi
  (cd "$work/files" && export DISPLAY=$row_display &&
    exec setsid bash -c "
      for fd in /proc/\$\$/fd/*; do
        n=\${fd##*/}; [ \"\$n\" -gt 2 ] && eval \"exec \$n>&-\"
      done
      $setup env VOSPERIN_EXIT=button LC_ALL=C.UTF-8 \"$program\" $args" \
      </dev/null >/dev/null 2>"$work/stderr") &
  pid=$!
  if [ "$action" != - ]; then
    if ! DISPLAY=$row_display wait_until 10 box_window; then
      problems+=("no window appeared")
    elif [ "$action" = kill-server ]; then
      kill "$row_server"
    else
      DISPLAY=$row_display xdotool "$action" "$window"
    fi
  fi
  finish "$pid"
  local got_status=$?
  ((FINISH_KILLED)) && problems+=("still running after 10 s")
  [ -n "$row_server" ] && finish "$row_server" 0
  [ "$got_status" = "$status" ] || problems+=("status $got_status, wanted $status")
  # shellcheck disable=SC2053  # the wanted text is a pattern
  [[ $(cat "$work/stderr") == $want_err ]] || problems+=("standard error does not match «$want_err»")
  report_row "$name" "($setup) vosperin $args, then $action" ||
    report_file "standard error was" "$work/stderr"
}

# A user of the machine's own, for the process limit (root has none), who
# can read the files and run the program.
chmod 755 "$work" "$work/files"
chmod 644 "$work/files/notes.txt"
as_nobody='exec setpriv --reuid=nobody --regid=nogroup --clear-groups'
shown_on_stderr="notes: Hello"$'\n'"world & <b>"$'\n'*
# Displays that let no one in: a socket that accepts and never answers, one
# that answers the first 8 bytes of a greeting and stalls, one that answers
# the first client whole and the next not at all, and ones whose
# queue of connections is full (an X server on its abstract socket only,
# one on TCP, a compositor). fake_display MODE ADDRESS sets $fake to the display taken.
fake_display() {
  local ready=$work/fake-display-$((++fakes))
  python3 "$repo_root/tests/e2e/linux/fake_display.py" "$@" >"$ready" &
  at_exit "finish $! 0"
  wait_until 5 test -s "$ready" || { echo "no fake display ($*)" >&2; exit 1; }
  fake=$(cat "$ready")
}
fakes=0
fake_display mute x; mute_display=$fake
fake_display stall x; stalling_display=$fake
fake_display full x; full_display=$fake
fake_display once x; once_display=$fake
fake_display full tcp; full_tcp_display=$fake
fake_display full "$XDG_RUNTIME_DIR/wayland-full"
stopped_server=
at_exit '[ -n "$stopped_server" ] && kill -CONT "$stopped_server" && finish "$stopped_server" 0'
# A server that is stopped: it accepts, and answers nothing.
main_server=$XVFB_PID
xvfb_start 640x480x24 -noreset || { XVFB_PID=$main_server; exit 1; }
stopped_display=$DISPLAY stopped_server=$XVFB_PID
XVFB_PID=$main_server DISPLAY=$display
kill -STOP "$stopped_server"

#   name                     setup                        action      args            status stderr
ends "4 descriptors"         "ulimit -n 4; exec"          -           "/F=4 notes.txt" 255 "$shown_on_stderr"
ends "5 descriptors"         "ulimit -n 5; exec"          -           "/F=4 notes.txt" 255 "$shown_on_stderr"
ends "6 descriptors"         "ulimit -n 6; exec"          -           "/F=4 notes.txt" 255 "$shown_on_stderr"
ends "7 descriptors"         "ulimit -n 7; exec"          -           "/F=4 notes.txt" 255 "$shown_on_stderr"
ends "3 processes for the user" "ulimit -u 3; $as_nobody" -           "/F=4 notes.txt" 255 "$shown_on_stderr"
ends "stopped X server"      "DISPLAY=$stopped_display exec"  -           "/F=4 notes.txt" 255 "$shown_on_stderr"
ends "socket that never answers" "DISPLAY=$mute_display exec" - "/F=4 notes.txt" 255 "$shown_on_stderr"
ends "greeting that stalls"  "DISPLAY=$stalling_display exec" - "/F=4 notes.txt" 255 "$shown_on_stderr"
ends "greeting then silence" "DISPLAY=$once_display exec" -      "/F=4 notes.txt" 255 "$shown_on_stderr"
ends "X queue full"          "DISPLAY=$full_display exec" -       "/F=4 notes.txt" 255 "$shown_on_stderr"
ends "X queue full, over TCP" "DISPLAY=$full_tcp_display exec" - "/F=4 notes.txt" 255 "$shown_on_stderr"
ends "Wayland queue full"    "unset DISPLAY; WAYLAND_DISPLAY=wayland-full exec" - "/F=4 notes.txt" 255 "$shown_on_stderr"
# The display has screens 0 and 1.
ends "screen the server lacks" "DISPLAY=$display.2 exec" -        "/F=4 notes.txt" 255 "$shown_on_stderr"
# Lost while up: closed as the close button would, or no answer (125).
ends "window destroyed, OK Cancel" exec                     windowclose "/F=1 notes.txt" 2 ""
ends "window destroyed, Yes No" exec                        windowclose "/F=4 notes.txt" 125 ""
ends "client killed, OK Cancel" exec                        windowkill  "/F=1 notes.txt" 2 ""
# Asked for, Qt's own warnings reach standard error too.
ends "client killed, Qt's warnings asked for" "VOSPERIN_DEBUG=1 exec" windowkill "/F=1 notes.txt" 2 "*The X11 connection broke*"
ends "client killed, Yes No" exec                           windowkill  "/F=4 notes.txt" 125 ""
ends "server died, Yes No Cancel" exec                      kill-server "/F=3 notes.txt" 2 ""
ends "server died, Abort Retry Ignore" exec                 kill-server "/F=2 notes.txt" 125 ""

echo "$((rows - failures)) of $rows rows passed"
[ "$failures" -eq 0 ]
