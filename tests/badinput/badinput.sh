#!/usr/bin/env bash
# The built Linux program against bad input, end to end. Each row of the
# table below runs the program once, headless (no display, no controlling
# terminal, standard input from /dev/null), so every dialog's text goes to
# standard error and nothing waits for a key; the row names the exit status
# and the bytes standard error must start and end with.
#
# Usage: tests/badinput/badinput.sh path/to/vosperin
set -uo pipefail
export LC_ALL=C.UTF-8

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 path/to/vosperin" >&2
  exit 2
fi

work=$(mktemp -d)
writer=
cleanup() {
  [ -n "$writer" ] && kill "$writer" 2>/dev/null
  chmod -R u+rwx "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Another user runs one case, so the folder and the program must be open to
# everybody; the program's name is what its failure report names.
chmod 755 "$work"
cp "$1" "$work/vosperin"
chmod 755 "$work/vosperin"
program=$work/vosperin
files=$work/files
mkdir "$files"
cd "$files" || exit 2

# A sanitizer build stops with a signal, so its report cannot pass for the
# program's own exit status 1.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-abort_on_error=1:print_stacktrace=1}

# A Shift_JIS locale (code page 932), built here: Debian ships none.
mkdir "$work/locale"
localedef -i ja_JP -f SHIFT_JIS "$work/locale/ja_JP.SJIS" >/dev/null 2>&1
if [ ! -d "$work/locale/ja_JP.SJIS" ]; then
  echo "cannot build the ja_JP.SJIS locale with localedef" >&2
  exit 1
fi

# The program's texts on standard error, as a UTF-8 locale shows them.
error_caption='ｴﾗｰ: '
no_memory="${error_caption}Vosperin：ﾒｯｾｰｼﾞﾎﾞｯｸｽ を作成する ﾒﾓﾘ が足りません。"$'\n'
not_found="${error_caption}Vosperin：この ﾌｧｲﾙ が見つかりません。"$'\n'
bad_option="${error_caption}Vosperin：起動時オプションが不正です。"$'\n'
failure_in_out='ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ: EInOutErrorがﾓｼﾞｭｰﾙ vosperin の'$'\n'
failure_convert='ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ: EConvertErrorがﾓｼﾞｭｰﾙ vosperin の'$'\n'
access_denied=$'で発生しました。\nﾌｧｲﾙへのｱｸｾｽが拒否されました.\n'
file_not_found=$'で発生しました。\nﾌｧｲﾙが見つかりません.\n'
replacement=$'\xEF\xBF\xBD'  # U+FFFD
# The same texts as a Shift_JIS locale shows them: code-page-932 bytes.
sjis() { printf '%s' "$1" | iconv -f UTF-8 -t CP932; }
sjis_no_memory=$(sjis "$no_memory")$'\n'
sjis_failure_convert=$(sjis "$failure_convert")$'\n'

# The inputs.
cp "$program" binary.exe                       # ELF: NUL in the first 8 bytes
printf '\x89PNG\r\n\x1A\n\0\0\0\rIHDR' >image.png     # a PNG file's start
printf 'before\0after\r\nsecond line' >nul.txt
printf '\x81\x20A\xA0\xFD\r\nlast\x81' >sjis.txt   # no valid CP932 either
printf '\xC3\x28 \xED\xA0\x80 \xC0\xAF \xC3\xA9' >utf8.txt
printf 'esc \x1B[2J\x1B]0;title\x07 bs\x08 del\x7F c1 \xC2\x9B31m' >control.txt
head -c 1048576 /dev/zero | tr '\0' x >long.txt
: >empty.txt
printf 'ok\r\n' >'with space.txt'
printf 'ok\r\n' >'R&D.txt'
printf 'ok\r\n' >'back\slash.txt'
printf 'ok\r\n' >'c:olon.txt'
printf 'ok\r\n' >"$(printf '\x95\x5C.txt')"  # 表.txt: 0x5C is its second byte
printf 'ok\r\n' >'quo"te.txt'
printf 'ok\r\n' >$'tab\tand\nbreak.txt'
mkdir folder wild
printf 'ok\r\n' >wild/match.txt
ln -s nowhere dangling
ln -s loop loop
printf 'secret\r\n' >locked.txt
chmod 000 locked.txt
mkfifo fifo
perl -MIO::Socket::UNIX -e 'IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1)' \
  stale-wayland
deep=.
for _ in $(seq 30); do deep+=/directory; done
mkdir -p "$deep"
printf 'deep\r\n' >"$deep/file.txt"
too_long_name=$(head -c 300 /dev/zero | tr '\0' n)
# Linux takes at most 128 KiB (with its NUL) for one argument.
longest_argument=$(head -c 131071 /dev/zero | tr '\0' a)
many_arguments=($(seq 10000))
more_arguments=($(seq 199998 | sed 's/^/\/TE/'))
nines=$(head -c 10000 /dev/zero | tr '\0' 9)
zeros=$(head -c 9998 /dev/zero | tr '\0' 0)

failures=0
ran=0

# The length of a text in bytes, whatever the locale.
byte_count() {
  local LC_ALL=C
  echo "${#1}"
}

# Prints text as it is, control bytes but the line end as "?", each line
# indented.
show() { tr '\000-\011\013-\037\177' '?' | sed 's/^/    | /'; echo; }

# check NAME STATUS SIZE HEAD TAIL [--sjis] [--nobody] [--seconds N]
#       [--memory KB] [--stack KB] [--no-name] [--env NAME=VALUE] -- ARGS
# SIZE is the exact byte count of standard error, or "-" for any; --memory
# limits the program's address space (not for a sanitizer build); --stack
# sets the stack limit, which bounds how many arguments Linux passes;
# --no-name starts the program with an empty argv[0]; --env sets one more
# variable.
check() {
  local name=$1 status=$2 size=$3 head=$4 tail=$5
  shift 5
  local locale=C.UTF-8 user=() seconds=60 memory=() stack=unlimited name0=()
  local variables=()
  while [ "$1" != -- ]; do
    case $1 in
      --sjis) locale=ja_JP.SJIS ;;
      --stack) stack=$2; shift ;;
      --no-name) name0=(bash -c 'exec -a "" "$@"' vosperin) ;;
      --env) variables+=("$2"); shift ;;
      --nobody) [ "$(id -u)" -eq 0 ] &&
        user=(setpriv --reuid=nobody --regid=nogroup --clear-groups) ;;
      --seconds) seconds=$2; shift ;;
      --memory) memory=(bash -c 'ulimit -v "$0" && exec "$@"' "$2"); shift ;;
    esac
    shift
  done
  shift
  ran=$((ran + 1))
  local err=$work/stderr started
  started=$(date +%s%N)
  (
    [ "$stack" = unlimited ] || ulimit -s "$stack"
    exec env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL="$locale" \
      LOCPATH="$work/locale" "${variables[@]}" setsid -w "${user[@]}" \
      timeout -k 5 "$seconds" "${memory[@]}" "${name0[@]}" "$program" "$@" \
      </dev/null >/dev/null 2>"$err"
  )
  local actual=$? problems=()
  local took=$((($(date +%s%N) - started) / 1000000))
  local head_bytes tail_bytes
  head_bytes=$(printf '%s' "$head" | wc -c)
  tail_bytes=$(printf '%s' "$tail" | wc -c)
  [ "$actual" -eq 124 ] && problems+=("hung: stopped after ${seconds}s")
  [ "$actual" -gt 124 ] && problems+=("killed by a signal or crashed")
  grep -aqE 'Sanitizer|runtime error:' "$err" &&
    problems+=("a sanitizer reported an error")
  [ "$actual" -ne "$status" ] && problems+=("exit status $actual, not $status")
  [ "$size" != - ] && [ "$(wc -c <"$err")" -ne "$size" ] &&
    problems+=("standard error holds $(wc -c <"$err") bytes, not $size")
  cmp -s <(head -c "$head_bytes" "$err") <(printf '%s' "$head") ||
    problems+=("standard error does not start as expected")
  cmp -s <(tail -c "$tail_bytes" "$err") <(printf '%s' "$tail") ||
    problems+=("standard error does not end as expected")
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok      $name (${took} ms)"
    return
  fi
  failures=$((failures + 1))
  echo "FAILED  $name (${took} ms)"
  printf '  %s\n' "${problems[@]}"
  echo "  locale $locale, $# argument(s):"
  local argument
  for argument in "${@:1:5}"; do
    printf '    %s' "$(printf '%s' "${argument:0:60}" | tr '\000-\037\177' '?')"
    [ ${#argument} -gt 60 ] && printf ' ... (%d bytes)' "${#argument}"
    echo
  done
  echo "  expected start:"; printf '%s' "$head" | head -c 400 | show
  echo "  expected end:"; printf '%s' "$tail" | tail -c 400 | show
  echo "  standard error starts:"; head -c 400 "$err" | show
  echo "  standard error ends:"; tail -c 400 "$err" | show
}

# The table. A present file shows its text on standard error, then the box
# cannot be created headless: the SBoxNoMemory dialog, status 0.

# Binary: the text shown ends at the first NUL of the ELF header; in a PNG
# file nothing after its Ctrl-Z is read, and what is left, 0x89 "PNG", is
# valid Shift_JIS: 臼 "NG".
check 'binary file' 0 - $'binary: \x7FELF' "$no_memory" -- binary.exe
check 'PNG file' 0 - "image: 臼NG"$'\n'"$no_memory" \
  "$no_memory" -- image.png
check 'NUL ends the text shown' 0 - $'nul: before\n' "$no_memory" -- nul.txt
# In a Shift_JIS locale the bytes go out unchanged, even where they are no
# valid character; in a UTF-8 locale each stray byte becomes U+FFFD.
check 'invalid Shift-JIS, Shift-JIS locale' 0 - \
  $'sjis: \x81\x20A\xA0\xFD\nlast\x81\n' "$sjis_no_memory" --sjis -- sjis.txt
check 'invalid Shift-JIS, UTF-8 locale' 0 - \
  "sjis: $replacement A$replacement$replacement"$'\n'"last$replacement"$'\n' \
  "$no_memory" -- sjis.txt
check 'invalid UTF-8' 0 - \
  "utf8: $replacement( $replacement$replacement$replacement $replacement$replacement é"$'\n' \
  "$no_memory" -- utf8.txt
check 'control and escape sequences' 0 - 'control: esc ' "$no_memory" \
  -- control.txt
check 'empty file, empty text' 0 - $'empty: \n' "$no_memory" -- empty.txt
check 'a single 1 MB line' 0 $((6 + 1048576 + 1 + $(byte_count "$no_memory"))) \
  'long: xxxxxxxx' $'xxxxxxxx\n'"$no_memory" -- long.txt
# 100 MB in lines of 64 bytes (62 and CR LF), made here and removed after;
# each CR LF reaches standard error as one line end.
yes "$(head -c 62 /dev/zero | tr '\0' y)"$'\r' | head -c 104857600 >big.txt
check 'a 100 MB file' 0 \
  $((5 + 1638400 * 63 + $(byte_count "$no_memory"))) \
  'big: yyyyyyyy' $'yyyyyyyy\n'"$no_memory" --seconds 120 -- big.txt
# A file larger than the memory left ends in the failure report, as every
# error that nothing catches does. A sanitizer build keeps memory of its own
# and cannot run under a memory limit, so it leaves this row out.
if [ -z "${VOSPERIN_SANITIZED:-}" ]; then
  check 'a file larger than the memory left' 1 - 'ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ: ' \
    $'\nﾒﾓﾘが足りません.\n' --memory 250000 -- big.txt
fi
rm big.txt
# The writer stops by itself if the program never opens the FIFO.
timeout 30 sh -c "printf 'through a pipe\r\n' >fifo" &
writer=$!
check 'a FIFO is read like a file' 0 - $'fifo: through a pipe\n' "$no_memory" \
  -- fifo
wait "$writer" 2>/dev/null
writer=

# Devices, folders and links that lead nowhere are missing: the missing-file
# dialog names the file as passed, status 0.
check '/dev/zero is not present' 0 - "$not_found" $'/dev/zero\n' -- /dev/zero
check '/dev/null is not present' 0 - "$not_found" $'/dev/null\n' -- /dev/null
check 'a folder is not present' 0 - "$not_found" $'folder\n' -- folder
check 'dangling symlink' 0 - "$not_found" $'dangling\n' -- dangling
check 'symlink loop' 0 - "$not_found" $'loop\n' -- loop
check 'a name longer than 255 bytes' 0 - "$not_found" "$too_long_name"$'\n' \
  -- "$too_long_name"
check 'the longest argument Linux passes' 0 - "$not_found" \
  "$longest_argument"$'\n' -- "$longest_argument"

# Displays that can show nothing: Qt platforms that draw into memory only.
# As with no display at all, the text goes to standard error.
check 'QT_QPA_PLATFORM=offscreen' 0 - $'R&D: ok\n' "$no_memory" \
  --env QT_QPA_PLATFORM=offscreen -- 'R&D.txt'
# A Wayland socket that a compositor left behind when it went away.
check 'a stale Wayland socket' 0 - $'R&D: ok\n' "$no_memory" \
  --env WAYLAND_DISPLAY="$files/stale-wayland" -- 'R&D.txt'

# A file that is there but cannot be read: the failure report, status 1.
# As root the row runs as nobody: root reads every file.
check 'no read permission' 1 - "$failure_in_out" "$access_denied" --nobody \
  -- locked.txt
# A wildcard finds a file, but no file has that name: code 2.
check 'wildcard name' 1 - "$failure_in_out" "$file_not_found" -- 'wild/*.txt'

# A path of more than 255 bytes: "/" separates folders, so the caption is
# the file's name without its extension.
check 'a path longer than 255 bytes' 0 - 'file: ' \
  $'deep\n'"$no_memory" -- "$deep/file.txt"

# Names: the caption is the name without its extension; "/", "\" and ":"
# separate; a quote is a byte of the name like any other.
check 'a name with a space' 0 - $'with space: ok\n' "$no_memory" \
  -- 'with space.txt'
check 'a name with "&"' 0 - $'R&D: ok\n' "$no_memory" -- 'R&D.txt'
check 'a name with "\"' 0 - $'slash: ok\n' "$no_memory" -- 'back\slash.txt'
check 'a name with ":"' 0 - $'olon: ok\n' "$no_memory" -- 'c:olon.txt'
check 'a name with a quote' 0 - $'quo"te: ok\n' "$no_memory" -- 'quo"te.txt'
check 'a caption with quotes' 0 - $'say "hi": ok\n' "$no_memory" \
  -- '/T=say "hi"' 'R&D.txt'
check 'a name with a tab and a line break' 0 - $'tab\tand\nbreak: ok\n' \
  "$no_memory" -- $'tab\tand\nbreak.txt'
check 'Shift-JIS name, 0x5C second byte, Shift-JIS locale' 0 - \
  $'\x95\x5C: ok\n' "$sjis_no_memory" --sjis -- "$(printf '\x95\x5C.txt')"
check 'Shift-JIS name, 0x5C second byte, UTF-8 locale' 0 - $': ok\n' \
  "$no_memory" -- "$(printf '\x95\x5C.txt')"

# Arguments. An empty one stands for nothing: the default file is looked for.
check 'an empty argument' 0 - "$not_found" $'VOSPERIN.TXT\n' -- ''
check '10,000 arguments' 0 "$(byte_count "$bad_option")" "$bad_option" \
  "$bad_option" -- "${many_arguments[@]}"
# "vosperin *" in a large folder, each argument in its place.
check '200,000 arguments' 0 - $'x: ok\n' "$no_memory" --stack 65536 \
  -- "${more_arguments[@]}" /T=x 'R&D.txt'
# An empty program name is still the program name, not the first argument.
check 'an empty program name' 0 - $'Cap: ok\n' "$no_memory" --no-name \
  -- /T=Cap 'R&D.txt'
# The report is cut at 255 bytes; standard error holds the caption, ": ",
# those 255 bytes and a line end.
check '"/F=" and 10,000 digits' 1 \
  $(($(sjis 'ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ' | wc -c) + 2 + 255 + 1)) "$sjis_failure_convert" \
  "${nines:0:100}"$'\n' --sjis -- "/F=$nines" empty.txt
check '"/F=" and 10,000 digits, leading zeros' 0 - $'empty: \n' "$no_memory" \
  -- "/F=${zeros}64" empty.txt

echo "$ran cases, $failures failed"
[ "$failures" -eq 0 ]
