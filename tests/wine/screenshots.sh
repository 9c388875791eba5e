#!/usr/bin/env bash
# Takes the Windows program's screenshots for the documentation, under Wine
# on a private Xvfb display with a Japanese font (fonts-noto-cjk), in Wine's
# "Light" visual style, which the program's manifest lets it use:
#   tests/wine/screenshots.sh BUILD-DIR OUTPUT-DIR
# for example  tests/wine/screenshots.sh build-win64 docs/screenshots
# It writes windows-box.png (a text in the message box), windows-error.png
# (the missing-file dialog), and both at 200% scale (192 dots per inch) as
# windows-box-192dpi.png and windows-error-192dpi.png.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/session.sh"
build=$(cd "$1" && pwd)
output=$(mkdir -p "$2" && cd "$2" && pwd)
program="$build/platform/win32/vosperin.exe"
probe="$build/tests/wine/vosperin_probe.exe"

# shot NAME ARGUMENTS: starts the program, waits for its box, photographs
# the box's part of the screen into OUTPUT-DIR/NAME.png, then presses Enter.
shot() {
  local name=$1 arguments=$2 hex seen rect
  hex=$(printf ' %s' "$arguments" | iconv -f UTF-8 -t CP932 | od -An -v -tx1 | tr -d ' \n')
  seen="$work/$name.seen"
  (cd "$work" && timeout 60 "$WINE64" "$probe" "Z:${program//\//\\}" "$hex" \
    rect "wait-for=$name.done" >"$seen" 2>&1 </dev/null) &
  local probe_pid=$!
  wait_until 20 grep -q '^rect=' "$seen" 2>/dev/null || true
  rect=$(sed -n 's/^rect=//p' "$seen")
  [ -n "$rect" ] || { echo "$name: no box" >&2; cat "$seen" >&2; return 1; }
  import -window root -crop "$rect" +repage "$output/$name.png"
  touch "$work/$name.done"
  finish "$probe_pid" 60
  echo "$output/$name.png ($rect)"
}

# session DPI SCREEN SUFFIX: both screenshots in a prefix of their own at
# that scale, on a screen of that size.
session() {
  local dpi=$1 screen=$2 suffix=$3
  work="$build/wine/screenshots-$dpi"
  wine_prefix_ready "$work"
  # What an earlier run left would close the boxes before they are taken.
  rm -f "$work"/*.done "$work"/*.seen
  wine_set_dpi "$dpi"
  local manager='HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager'
  timeout 60 "$WINE64" reg add "$manager" /v ThemeActive /d 1 /f >/dev/null 2>&1
  timeout 60 "$WINE64" reg add "$manager" /v DllName \
    /d 'C:\windows\resources\themes\light\light.msstyles' /f >/dev/null 2>&1
  timeout 60 "$WINE64" reg add "$manager" /v ColorName /d Blue /f >/dev/null 2>&1
  timeout 60 "$WINE64" reg add "$manager" /v SizeName /d NormalSize /f >/dev/null 2>&1
  timeout 60 "$WINESERVER" -w
  wine_display_start "$work" "$screen"
  "$WINESERVER" -p
  timeout 120 "$WINE64" wineboot >/dev/null 2>&1 </dev/null || true

  printf '明日の定例会議は 10 時からです。\r\n場所：第 2 会議室\r\n資料は共有フォルダにあります。' |
    iconv -f UTF-8 -t CP932 >"$work/お知らせ.txt"
  shot "windows-box$suffix" '/F=$40 お知らせ.txt'
  shot "windows-error$suffix" 'R&D.txt'
  wine_display_stop
}
session 96 1024x768 ''
session 192 2048x1536 -192dpi
