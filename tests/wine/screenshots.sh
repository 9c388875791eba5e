#!/usr/bin/env bash
# Takes the Windows program's screenshots for the documentation, under Wine
# on a private Xvfb display with a Japanese font (fonts-noto-cjk):
#   tests/wine/screenshots.sh BUILD-DIR OUTPUT-DIR
# for example  tests/wine/screenshots.sh build-win64 docs/screenshots
# It writes windows-box.png (a text in the message box) and
# windows-error.png (the missing-file dialog).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/session.sh"
build=$(cd "$1" && pwd)
output=$(mkdir -p "$2" && cd "$2" && pwd)
program="$build/platform/win32/vosperin.exe"
probe="$build/tests/wine/vosperin_probe.exe"
work="$build/wine/screenshots"
rm -rf "$work"
mkdir -p "$work"

wine_prefix_ready "$build/wine"
wine_display_start "$build/wine"
trap wine_display_stop EXIT
"$WINESERVER" -p
timeout 120 "$WINE64" wineboot >/dev/null 2>&1 </dev/null || true

# shot NAME ARGUMENTS: starts the program, waits for its box, photographs
# the box's part of the screen into OUTPUT-DIR/NAME.png, then presses Enter.
shot() {
  local name=$1 arguments=$2 hex seen rect i
  hex=$(printf ' %s' "$arguments" | iconv -f UTF-8 -t CP932 | od -An -v -tx1 | tr -d ' \n')
  seen="$work/$name.seen"
  (cd "$work" && timeout 60 "$WINE64" "$probe" "Z:${program//\//\\}" "$hex" \
    rect "wait-for=$name.done" >"$seen" 2>&1 </dev/null) &
  local probe_pid=$!
  for i in $(seq 200); do
    grep -q '^rect=' "$seen" 2>/dev/null && break
    sleep 0.1
  done
  rect=$(sed -n 's/^rect=//p' "$seen")
  [ -n "$rect" ] || { echo "$name: no box" >&2; cat "$seen" >&2; return 1; }
  import -window root -crop "$rect" +repage "$output/$name.png"
  touch "$work/$name.done"
  wait "$probe_pid"
  echo "$output/$name.png ($rect)"
}

printf '明日の定例会議は 10 時からです。\r\n場所：第 2 会議室\r\n資料は共有フォルダにあります。' |
  iconv -f UTF-8 -t CP932 >"$work/お知らせ.txt"
shot windows-box '/F=$40 お知らせ.txt'
shot windows-error 'R&D.txt'
