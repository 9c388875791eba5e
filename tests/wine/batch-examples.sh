#!/usr/bin/env bash
# The Windows README.txt's commands run as typed under Wine, in cmd.exe: the
# indented lines of its "Three examples" and "Scripting" sections, in order,
# as one batch file in an empty folder with the program beside it. Every
# box closes by itself (VOSPERIN_TIMEOUT=1; a timeout the text sets comes
# down to 1 s), so that nothing waits for a key. Meanwhile the captions of
# the windows shown are written down: none may be an error dialog's (a file
# the commands did not make, a switch they got wrong), and every command
# must end.
#   batch-examples.sh PROGRAM.exe README.txt WORK-DIR
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/session.sh"
program=$(realpath "$1")
readme=$(realpath "$2")
work=$(mkdir -p "$3" && cd "$3" && pwd)

wine_prefix_ready "$work"
wine_display_start "$work"
folder=$work/batch-examples
rm -rf "$folder"
mkdir -p "$folder"
cp "$program" "$folder/vosperin.exe"

# The commands, each vosperin line followed by the status it ended with.
tr -d '\r' <"$readme" | awk '
  /^[A-Z][a-z ]*$/ { section = $0; next }
  section != "Three examples" && section != "Scripting" { next }
  /^  [^ ]/ { line = substr($0, 3)
              sub(/VOSPERIN_TIMEOUT=[0-9]+/, "VOSPERIN_TIMEOUT=1", line)
              print line
              if (line ~ /^vosperin /) print "echo status %ERRORLEVEL%" }' |
  sed 's/$/\r/' >"$folder/examples.bat"
commands=$(grep -c '^vosperin ' "$folder/examples.bat")

(cd "$folder" && LC_ALL=en_US.UTF-8 VOSPERIN_TIMEOUT=1 timeout -s KILL 120 \
  "$WINE64" cmd /c examples.bat >"$folder/out" 2>/dev/null </dev/null) &
batch=$!
: >"$folder/captions"
while kill -0 "$batch" 2>/dev/null; do
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null \
    >>"$folder/captions"
  sleep 0.2
done
wait "$batch"
status=$?

problems=()
# cmd.exe ends with the last command's status; a kill is the timeout's.
[ "$status" -lt 128 ] || problems+=("cmd.exe did not end (status $status)")
[ "$commands" -ge 4 ] || problems+=("only $commands commands found")
statuses=$(tr -d '\r' <"$folder/out" | grep -c '^status ')
[ "$statuses" -eq "$commands" ] ||
  problems+=("$statuses of $commands commands ended")
grep -qxE 'Error|Application Error' "$folder/captions" &&
  problems+=("an error dialog was shown")
failures=0
report_row "README.txt's commands under Wine" || {
  report_file "the batch file" "$folder/examples.bat"
  report_file "what it wrote" "$folder/out"
  report_file "the windows shown" <(sort -u "$folder/captions")
}
((failures == 0)) && echo "README.txt's $commands commands run as typed"
((failures == 0))
