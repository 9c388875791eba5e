# A private Xvfb display for the tests and the benchmark, sourced by them.
#   xvfb_start SIZE [OPTION...]  starts Xvfb with one screen of SIZE (such as
#                                1024x768x24) on a display it picks itself,
#                                waits until it is ready, sets DISPLAY
#   xvfb_stop                    ends it
# -displayfd lets Xvfb choose a free display number and write it once the
# server is ready, so runs side by side never take the same display.
xvfb_start() {
  local size=$1 dir i
  shift
  dir=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX")
  Xvfb -displayfd 8 -screen 0 "$size" -nolisten tcp "$@" \
    8>"$dir/display" >"$dir/log" 2>&1 &
  XVFB_PID=$!
  for i in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start" >&2
    cat "$dir/log" >&2
    rm -rf "$dir"
    xvfb_stop
    return 1
  fi
  export DISPLAY=":$(head -n1 "$dir/display")"
  rm -rf "$dir"
}

xvfb_stop() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}
