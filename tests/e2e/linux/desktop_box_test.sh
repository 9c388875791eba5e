#!/usr/bin/env bash
# The desktop box end to end: the built program on its own Xvfb display,
# driven from a table of command lines and files. For each row it reads the
# box's title and checks that its window carries the program's icon, copies
# the box with Ctrl+C and reads the clipboard, presses the keys, and checks
# the exit status.
#   desktop_box_test.sh path/to/vosperin
set -u
program=$(realpath "$1")
for tool in Xvfb xdotool xclip xprop iconv; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

source "$(dirname "$0")/../../../scripts/xvfb.sh"
work=$(mktemp -d)
cleanup() {
  xvfb_stop
  rm -rf "$work"
}
trap cleanup EXIT

# With -noreset the server does not reset each time the last box of a row
# closes. Its second screen is as small as a phone's.
screen_sizes=(1024x768 320x240)
xvfb_start "${screen_sizes[0]}x24" -noreset -screen 1 "${screen_sizes[1]}x24" ||
  exit 1
display=$DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM LANG LANGUAGE LC_MESSAGES VOSPERIN_TIMEOUT VOSPERIN_FONT

# Fixtures: a folder without VOSPERIN.TXT, one with it, and the files.
mkdir "$work/empty" "$work/default" "$work/files"
printf 'Default text\r\nline 2' >"$work/default/VOSPERIN.TXT"
cd "$work/files"
printf 'Hello\r\nworld & <b>\r\n' >notes.txt
printf 'x' >.txt
printf 'Changed?\r\n' >'report[*].txt'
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
  local fail=() pid window='' got_title got_copy want_copy
  (cd "$work/$folder" && ulimit -v "$limit" &&
    exec env -u VOSPERIN_EXIT LC_ALL=$locale "$program" $args \
    >/dev/null 2>"$work/stderr") &
  pid=$!
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --class vosperin 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    fail+=("no window appeared")
  else
    # The whole box, buttons included, is on the screen.
    local x y width height size=${screen_sizes[$screen]}
    eval "$(xdotool getwindowgeometry --shell "$window" | tr 'A-Z' 'a-z' |
            grep -E '^(x|y|width|height)=')"
    ((x >= 0 && y >= 0 && x + width <= ${size%x*} && y + height <= ${size#*x})) ||
      fail+=("window ${width}x${height} at $x,$y is not on the $size screen")
    # Once the box is up the program has nothing to do: it waits.
    sleep 0.3
    local busy
    busy=$(cpu_ticks "$pid")
    sleep 1
    busy=$(($(cpu_ticks "$pid") - busy))
    ((busy <= 10)) || fail+=("busy for $busy of 100 ticks with the box up")
    # The icon is the module's own: every box and dialog has it.
    xprop -id "$window" _NET_WM_ICON | head -c 100 | grep -q '_NET_WM_ICON(CARDINAL) = ' ||
      fail+=("no _NET_WM_ICON on the window")
    got_title=$(xdotool getwindowname "$window")
    [ "$got_title" = "$title" ] || fail+=("title «$got_title», wanted «$title»")
    timeout 5 xdotool windowfocus --sync "$window"
    # The title is matched as it stands, "[*]" and all.
    want_copy=$(copied "$(printf '%s' "$title" | sed 's/[][*?\\]/\\&/g')" \
      "$text" "$buttons")
    [ "$text" = - ] && got_copy=$want_copy
    for _ in $(seq 50); do
      [ "$text" = - ] && break
      xdotool key --clearmodifiers ctrl+c
      got_copy=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
      # shellcheck disable=SC2053  # the wanted text is a pattern
      [[ $got_copy == $want_copy ]] && break
      sleep 0.1
    done
    [[ $got_copy == $want_copy ]] ||
      fail+=("copied:" "$(printf '%s' "$got_copy" | od -c | head -20)"
             "wanted:" "$(printf '%s' "$want_copy" | od -c | head -20)")
    for key in $keys; do
      timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null
      xdotool key --clearmodifiers "$key"
      sleep 0.1
    done
  fi
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail+=("still running after the keys «$keys»")
    kill "$pid"
  fi
  wait "$pid"
  local got_status=$?
  [ "$got_status" = "$status" ] || fail+=("status $got_status, wanted $status")
  if [ ${#fail[@]} -eq 0 ]; then
    echo "ok   $name"
  else
    failures=$((failures + 1))
    echo "FAIL $name: LC_ALL=$locale vosperin $args (in $folder), keys «$keys»"
    printf '     %s\n' "${fail[@]}"
    sed 's/^/     stderr: /' "$work/stderr"
  fi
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
row "one line of 4 MB"      files   C.UTF-8      "/F=1 one-line.txt" Escape 0 one-line "The quick brown fox*jugs. The*"$'\r\n' "OK   Cancel   "
row "50 MB of short lines in 600 MB of address space" \
                            files   C.UTF-8      "short-lines.txt" Return 0 short-lines - "OK   " limit=600000
row "one line of 4 MB in 300 MB of address space" \
                            files   C.UTF-8      "one-line.txt" Return 0 one-line - "OK   " limit=300000
row "50 MB in too little memory for it" \
                            files   ja_JP.UTF-8  "short-lines.txt" Return 1 "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ" "EOutOfMemory*" "OK   " limit=270000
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
# VOSPERIN_TIMEOUT: the box closes by itself, though Yes/No has no close
# button; 124 as the status with VOSPERIN_EXIT=button, else 0.
row "Yes No closes by itself, 124" \
                            files   "C.UTF-8 VOSPERIN_EXIT=button VOSPERIN_TIMEOUT=4" "/F=4 notes.txt" "" 124 notes $'Hello\r\nworld & <b>\r\n' "Yes   No   "
row "Yes No closes by itself, 0" \
                            files   "C.UTF-8 VOSPERIN_TIMEOUT=4" "/F=4 notes.txt" "" 0 notes $'Hello\r\nworld & <b>\r\n' "Yes   No   "
# The buttons in the locale's language, from Qt's translations, with the
# letters they mark: N is Nein in German, I Ignorer in French.
row "German buttons"        files   "de_DE.UTF-8 VOSPERIN_EXIT=button" "/F=3 notes.txt" n 7 notes $'Hello\r\nworld & <b>\r\n' "Ja   Nein   Abbrechen   "
row "French buttons"        files   "fr_FR.UTF-8 VOSPERIN_EXIT=button" "/F=2 notes.txt" i 5 notes $'Hello\r\nworld & <b>\r\n' "Abandonner   Réessayer   Ignorer   "

echo "$((rows - failures)) of $rows rows passed"
[ "$failures" -eq 0 ]
