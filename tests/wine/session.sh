# Wine for the tests, sourced by the scripts beside it: a prefix of our own,
# code page 932, and a private Xvfb display.
#   wine_prefix_ready DIR   the prefix DIR/prefix, made once (wineboot -i)
#   wine_set_dpi DPI        the prefix's screen scale (96 is 100%)
#   wine_display_start DIR [WIDTHxHEIGHT]
#                           a free Xvfb display, 1024x768 unless given; sets
#                           DISPLAY
#   wine_display_stop       ends the prefix's Wine processes, then the display
#                           (at exit too)
# Wine's desktop process keeps the display it started on, so every Wine
# process ends before its display does: the tests that use these run one at
# a time (RUN_SERIAL).
WINE64=${WINE64:-/usr/lib/wine/wine64}
WINESERVER=${WINESERVER:-/usr/lib/wine/wineserver}

wine_prefix_ready() {
  local dir
  dir="$(mkdir -p "$1" && cd "$1" && pwd)"  # Wine wants it absolute.
  export WINEPREFIX="$dir/prefix" WINEDEBUG=-all LC_ALL=ja_JP.UTF-8
  # No Mono or Gecko: nothing here needs them, and asking for them hangs.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  (
    flock -w 600 9 || exit 1
    if [ ! -e "$WINEPREFIX/.vosperin-ready" ]; then
      timeout 300 "$WINE64" wineboot -i >/dev/null 2>&1
      # Unmanaged windows: no 2-second wait for a window manager when a box
      # closes.
      timeout 60 "$WINE64" reg add 'HKCU\Software\Wine\X11 Driver' \
        /v Managed /d N /f >/dev/null 2>&1
      timeout 60 "$WINESERVER" -w
      touch "$WINEPREFIX/.vosperin-ready"
    fi
  ) 9>"$dir/prefix.lock"
}

wine_set_dpi() {
  timeout 60 "$WINE64" reg add 'HKCU\Control Panel\Desktop' \
    /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  timeout 60 "$WINESERVER" -w
}

# The display and the bounded waits.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# wine_display_start DIR [SIZE]: a private display of SIZE (1024x768).
wine_display_start() {
  local size=${2:-1024x768}
  # A wineserver left by programs run without this display (the core tests)
  # would keep their desktop: it goes first.
  timeout 30 "$WINESERVER" -k 2>/dev/null || true
  xvfb_start "${size}x24"
  if [ -z "${wine_display_at_exit:-}" ]; then
    at_exit wine_display_stop
    wine_display_at_exit=1
  fi
}

wine_display_stop() {
  timeout 30 "$WINESERVER" -k 2>/dev/null || true
  xvfb_stop
}
