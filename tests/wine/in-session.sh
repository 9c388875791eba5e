#!/usr/bin/env bash
# Runs a command under Wine set up for the tests: the prefix in DIR, code
# page 932, a private Xvfb display for as long as the command runs.
#   in-session.sh DIR command [arguments...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/session.sh"
dir=$1
shift
wine_prefix_ready "$dir"
wine_display_start "$dir"
status=0
timeout 300 "$@" || status=$?
exit "$status"
