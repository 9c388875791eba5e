# What the end-to-end scripts and the benchmarks share, sourced by them:
#   source "$(dirname "$0")/../lib.sh"
# Every wait here has a deadline, and whatever a script starts through these
# functions is ended and reaped when the script exits. Each script keeps its
# own "set" line: a table test carries on after a row that fails.
#
#   repo_root                     the repository's top folder
#   find_program [PATH]           PATH made absolute, else the build's program
#   require_tools TOOL...         exits 1 naming a tool that is not on PATH
#   at_exit COMMAND               runs COMMAND (a string) as the script
#                                 exits, the last one registered first
#   make_work                     a scratch folder in $work, removed at exit
#   wait_until SECONDS COMMAND... runs COMMAND every WAIT_EVERY seconds (0.1)
#                                 until it succeeds; fails after SECONDS
#   finish PID [SECONDS]          waits up to SECONDS (10) for the child PID
#                                 to end, ends it if it has not (TERM, then
#                                 KILL 5 s later), and returns its status;
#                                 FINISH_KILLED is 1 when it had to be ended
#   xvfb_start SIZE [OPTION...]   a private Xvfb display with one screen of
#                                 SIZE (1024x768x24), ready; sets DISPLAY
#   xvfb_stop                     ends it
#   start_display SIZE [OPTION...]  xvfb_start, ended at exit, with a runtime
#                                 folder of its own in $work and no Wayland
#   box_window                    true once the display shows a window of the
#                                 program's, whose id it puts in $window
#   tmux_ ARGUMENT...             tmux on the script's own server
#   tmux_next NAME                ends that server and names a new one
#   report_row NAME [CONTEXT]     one row of a table test, from the array
#                                 `problems`: "ok   NAME" when it is empty;
#                                 else one more in `failures` and, on
#                                 standard error, "FAIL NAME:" with CONTEXT
#                                 (how the row ran) and each problem on a
#                                 line of its own; false then, so that the
#                                 caller can show what it kept after it:
#                                   report_row "$name" || report_file ...
#   report_file TITLE FILE        after a row that failed: TITLE and FILE's
#                                 lines, indented, on standard error
repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

find_program() {
  realpath "${1:-$repo_root/build/platform/linux/vosperin}"
}

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
  done
}

lib_exit_commands=()
at_exit() { lib_exit_commands=("$1" "${lib_exit_commands[@]}"); }
lib_on_exit() {
  local command
  for command in "${lib_exit_commands[@]}"; do eval "$command" || true; done
}
trap lib_on_exit EXIT

make_work() {
  work=$(mktemp -d)
  at_exit 'rm -rf "$work"'
}

# The time in microseconds; EPOCHREALTIME has the locale's decimal point.
lib_now() {
  local now=${EPOCHREALTIME//[.,]/}
  echo $((10#$now))
}

# SECONDS such as 2 or 0.05 in microseconds.
lib_microseconds() {
  local whole=${1%.*} fraction=000000
  [[ $1 == *.* ]] && fraction=${1#*.}000000
  echo $((10#${whole:-0} * 1000000 + 10#${fraction:0:6}))
}

wait_until() {
  local deadline
  deadline=$(($(lib_now) + $(lib_microseconds "$1")))
  shift
  until "$@"; do
    (($(lib_now) < deadline)) || return 1
    sleep "${WAIT_EVERY:-0.1}"
  done
}

lib_ended() { ! kill -0 "$1" 2>/dev/null; }

FINISH_KILLED=0
finish() {
  local pid=$1
  FINISH_KILLED=0
  if ! wait_until "${2:-10}" lib_ended "$pid"; then
    FINISH_KILLED=1
    kill "$pid" 2>/dev/null
    wait_until 5 lib_ended "$pid" || kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
}

# -displayfd lets Xvfb choose a free display number and write it once the
# server is ready, so runs side by side never take the same display.
xvfb_start() {
  local size=$1 dir
  shift
  dir=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX")
  Xvfb -displayfd 8 -screen 0 "$size" -nolisten tcp "$@" \
    8>"$dir/display" >"$dir/log" 2>&1 &
  XVFB_PID=$!
  if ! wait_until 10 test -s "$dir/display"; then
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
    finish "$XVFB_PID" 0 || true
    XVFB_PID=
  fi
}

start_display() {
  xvfb_start "$@" || return 1
  at_exit xvfb_stop
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

box_window() {
  window=$(xdotool search --onlyvisible --class vosperin 2>/dev/null | head -n1)
  [ -n "$window" ]
}

# A tmux server of the script's own, a new one for each pane: a new server
# on a socket whose server is still ending would fail to start.
tmux_socket=
lib_tmux_servers=0
tmux_() { tmux -L "$tmux_socket" -f /dev/null "$@"; }
tmux_next() {
  if [ -n "$tmux_socket" ]; then
    tmux_ kill-server 2>/dev/null || true
  else
    at_exit 'tmux_ kill-server 2>/dev/null'
  fi
  lib_tmux_servers=$((lib_tmux_servers + 1))
  tmux_socket="vosperin-$1-$$-$lib_tmux_servers"
}

report_row() {
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok   $1"
    return 0
  fi
  failures=$((failures + 1))
  {
    echo "FAIL $1:${2:+ $2}"
    printf '  %s\n' "${problems[@]}"
  } >&2
  return 1
}

report_file() {
  {
    echo "  $1:"
    sed 's/^/    /' "$2"
  } >&2
}
