#!/usr/bin/env bash
# The built Linux program against bad input, end to end. Each row of the
# table below runs the program once, headless (no display, no controlling
# terminal, standard input from /dev/null), so every dialog's text goes to
# standard error and nothing waits for a key; the row names the exit status
# and the bytes standard error must start and end with. A box with only OK
# has done its job once its text is on standard error; one that asks a
# question says that nobody can answer it. Rows run in C.UTF-8, whose texts
# are English, unless they name a locale.
#
# Usage: tests/badinput/badinput.sh path/to/vosperin
set -uo pipefail
source "$(dirname "$0")/../lib.sh"
export LC_ALL=C.UTF-8

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 path/to/vosperin" >&2
  exit 2
fi

make_work
# Removable: one of its files is made unreadable.
at_exit 'chmod -R u+rwx "$work" 2>/dev/null'
writer=
at_exit '[ -n "$writer" ] && finish "$writer" 0'
# Another user runs one case, so the folder and the program must be open to
# everybody; the program's name is what its failure report names.
chmod 755 "$work"
cp "$1" "$work/vosperin"
chmod 755 "$work/vosperin"
# The catalogs of its texts lie beside it.
cp -r "$(dirname "$1")/locale" "$work/locale"
program=$work/vosperin
files=$work/files
mkdir "$files"
cd "$files" || exit 2

# A sanitizer build stops with a signal, so its report cannot pass for the
# program's own exit status 1.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-abort_on_error=1:print_stacktrace=1}

# The locales the rows run in, built here: Debian ships no Shift_JIS one
# (code page 932), and LOCPATH names the only folder locales are read from.
mkdir "$work/locales"
for wanted in ja_JP.SJIS:SHIFT_JIS ja_JP.UTF-8:UTF-8 de_DE.UTF-8:UTF-8 \
  fr_FR.UTF-8:UTF-8 pt_BR.UTF-8:UTF-8 pt_PT.UTF-8:UTF-8; do
  name=${wanted%%:*}
  localedef -c -i "${name%%.*}" -f "${wanted#*:}" "$work/locales/$name" \
    >/dev/null 2>&1
  if [ ! -d "$work/locales/$name" ]; then
    echo "cannot build the $name locale with localedef" >&2
    exit 1
  fi
done

# The program's texts on standard error in C.UTF-8: English.
error_caption='Error: '
no_memory="${error_caption}Vosperin: not enough memory to create the message box."$'\n'
no_one_to_ask="${error_caption}Vosperin: no display or terminal to ask which button to press."$'\n'
not_found="${error_caption}Vosperin: this file cannot be found."$'\n'
bad_option="${error_caption}Vosperin: an option on the command line is not valid."$'\n'
failure_in_out='Application Error: Exception EInOutError in module vosperin at '
failure_convert='Application Error: Exception EConvertError in module vosperin at '
access_denied=$'.\nFile access denied.\n'
file_not_found=$'.\nFile not found.\n'
replacement=$'\xEF\xBF\xBD'  # U+FFFD
# In Japanese, as a UTF-8 locale shows them, and as a Shift_JIS locale does:
# code-page-932 bytes.
ja_no_one_to_ask="ｴﾗｰ: Vosperin：どの ﾎﾞﾀﾝ を押すか尋ねる画面も端末もありません。"$'\n'
ja_not_found="ｴﾗｰ: Vosperin：この ﾌｧｲﾙ が見つかりません。"$'\n'
ja_bad_option="ｴﾗｰ: Vosperin：起動時オプションが不正です。"$'\n'
ja_failure_convert='ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ: EConvertErrorがﾓｼﾞｭｰﾙ vosperin の'$'\n'
sjis() { printf '%s' "$1" | iconv -f UTF-8 -t CP932; }
sjis_no_one_to_ask=$(sjis "$ja_no_one_to_ask")$'\n'
sjis_failure_convert=$(sjis "$ja_failure_convert")$'\n'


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
mkdir -p "$(printf 'cap/\x81')"
printf 'ok\r\n' >"$(printf 'cap/\x81/x.txt')"  # a folder named by a lead byte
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

# check NAME STATUS SIZE HEAD TAIL [--sjis] [--locale NAME] [--nobody]
#       [--seconds N] [--memory KB] [--stack KB] [--no-name]
#       [--env NAME=VALUE] [--stdout FILE | --stdout closed]
#       [--whole-characters] -- ARGS
# SIZE is the exact byte count of standard error, "=" for that of HEAD (it
# is all there is), or "-" for any; --whole-characters asks that standard
# error be valid in the locale's character set, no character cut; --memory
# limits the program's address space (not for a sanitizer build); --stack
# sets the stack limit, which bounds how many arguments Linux passes;
# --no-name starts the program with an empty argv[0]; --env sets one more
# variable; --stdout sends standard output to FILE (else /dev/null), or
# starts the program with it closed.
check() {
  local name=$1 status=$2 size=$3 head=$4 tail=$5
  shift 5
  local locale=C.UTF-8 user=() seconds=60 memory=() stack=unlimited name0=()
  local variables=() out=/dev/null whole=0
  [ "$size" = = ] && size=$(byte_count "$head")
  while [ "$1" != -- ]; do
    case $1 in
      --sjis) locale=ja_JP.SJIS ;;
      --locale) locale=$2; shift ;;
      --whole-characters) whole=1 ;;
      --stack) stack=$2; shift ;;
      --no-name) name0=(bash -c 'exec -a "" "$@"' vosperin) ;;
      --env) variables+=("$2"); shift ;;
      --stdout) out=$2; shift ;;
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
    if [ "$out" = closed ]; then exec >&-; else exec >"$out"; fi
    exec env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL="$locale" \
      LOCPATH="$work/locales" "${variables[@]}" setsid -w "${user[@]}" \
      timeout -k 5 "$seconds" "${memory[@]}" "${name0[@]}" "$program" "$@" \
      </dev/null 2>"$err"
  )
  local actual=$? problems=()
  local took=$((($(date +%s%N) - started) / 1000000))
  local head_bytes tail_bytes
  head_bytes=$(printf '%s' "$head" | wc -c)
  tail_bytes=$(printf '%s' "$tail" | wc -c)
  [ "$actual" -eq 124 ] && problems+=("hung: stopped after ${seconds}s")
  # 128 and more is a signal; 255 the program's own status for an error.
  ((actual > 128 && actual != 255)) && problems+=("killed by a signal or crashed")
  grep -aqE 'Sanitizer|runtime error:' "$err" &&
    problems+=("a sanitizer reported an error")
  [ "$actual" -ne "$status" ] && problems+=("exit status $actual, not $status")
  # Asked for the button, a script is never told 0 (success) where no
  # button was pressed; help and the version are no box, and say 0.
  if [[ " ${variables[*]} " != *" VOSPERIN_EXIT="* ]] &&
    ! { [ $# -eq 1 ] && [[ $1 == @(/\?|--help|--version) ]]; }; then
    local button_status
    (
      [ "$stack" = unlimited ] || ulimit -s "$stack"
      if [ "$out" = closed ]; then exec >&-; else exec >/dev/null; fi
      exec env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL="$locale" \
        LOCPATH="$work/locales" "${variables[@]}" VOSPERIN_EXIT=button \
        setsid -w "${user[@]}" timeout -k 5 "$seconds" "${memory[@]}" \
        "${name0[@]}" "$program" "$@" </dev/null 2>/dev/null
    )
    button_status=$?
    [ "$button_status" -eq 0 ] &&
      problems+=("exit status 0 with VOSPERIN_EXIT=button")
  fi
  local charset=UTF-8
  [ "$locale" = ja_JP.SJIS ] && charset=CP932
  ((whole)) && ! iconv -f "$charset" -t UTF-16 "$err" >/dev/null 2>&1 &&
    problems+=("standard error is not whole characters of $charset")
  [ "$size" != - ] && [ "$(wc -c <"$err")" -ne "$size" ] &&
    problems+=("standard error holds $(wc -c <"$err") bytes, not $size")
  cmp -s <(head -c "$head_bytes" "$err") <(printf '%s' "$head") ||
    problems+=("standard error does not start as expected")
  cmp -s <(tail -c "$tail_bytes" "$err") <(printf '%s' "$tail") ||
    problems+=("standard error does not end as expected")
  report_row "$name (${took} ms)" && return
  {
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
  } >&2
}

# The table. A present file shows its text on standard error, and that is
# all: the box has only OK, status 0.

# Binary: the text shown ends at the first NUL of the ELF header; in a PNG
# file nothing after its Ctrl-Z is read, and what is left, 0x89 "PNG", is a
# stray byte before ASCII: in Shift_JIS 0x89 "P" would be 臼, a character
# alone among ASCII that took a letter, so the byte stands alone.
check 'binary file' 0 = $'binary: \x7FELF\x02\x01\x01\x03\n' '' -- binary.exe
check 'PNG file' 0 = "image: ${replacement}PNG"$'\n' '' -- image.png
check 'NUL ends the text shown' 0 = $'nul: before\n' '' -- nul.txt
# In a Shift_JIS locale the bytes go out unchanged, even where they are no
# valid character; in a UTF-8 locale each stray byte becomes U+FFFD.
check 'invalid Shift-JIS, Shift-JIS locale' 0 = \
  $'sjis: \x81\x20A\xA0\xFD\nlast\x81\n' '' --sjis -- sjis.txt
check 'invalid Shift-JIS, UTF-8 locale' 0 = \
  "sjis: $replacement A$replacement$replacement"$'\n'"last$replacement"$'\n' \
  '' -- sjis.txt
check 'invalid UTF-8' 0 = \
  "utf8: $replacement( $replacement$replacement$replacement $replacement$replacement é"$'\n' \
  '' -- utf8.txt
check 'control and escape sequences' 0 - 'control: esc ' $' c1 \xC2\x9B31m\n' \
  -- control.txt
check 'empty file, empty text' 0 = $'empty: \n' '' -- empty.txt
check 'a single 1 MB line' 0 $((6 + 1048576 + 1)) \
  'long: xxxxxxxx' $'xxxxxxxx\n' -- long.txt
# 100 MB in lines of 64 bytes (62 and CR LF), made here and removed after;
# each CR LF reaches standard error as one line end.
yes "$(head -c 62 /dev/zero | tr '\0' y)"$'\r' | head -c 104857600 >big.txt
check 'a 100 MB file' 0 $((5 + 1638400 * 63)) \
  'big: yyyyyyyy' $'yyyyyyyy\n' --seconds 120 -- big.txt
# A file larger than the memory left ends in the failure report, as every
# error that nothing catches does: 100 MB where the process may have less
# than 98 MB in all (the program holds a text once, so any more would let it
# show the file). A sanitizer build keeps memory of its own and cannot run
# under a memory limit, so it leaves this row out.
if [ -z "${VOSPERIN_SANITIZED:-}" ]; then
  check 'a file larger than the memory left' 1 - 'Application Error: ' \
    $'\nOut of memory.\n' --memory 100000 -- big.txt
fi
rm big.txt
# The writer stops by itself if the program never opens the FIFO.
timeout 30 sh -c "printf 'through a pipe\r\n' >fifo" &
writer=$!
check 'a FIFO is read like a file' 0 = $'fifo: through a pipe\n' '' \
  -- fifo
finish "$writer" 30
writer=

# A character device is read to its end, as a pipe is: /dev/null is an
# empty text, and /dev/zero, which never ends, ends in the failure report
# for memory once its text would take more than the memory left allows.
check '/dev/null is an empty text' 0 = $'null: \n' '' -- /dev/null
if [ -z "${VOSPERIN_SANITIZED:-}" ]; then
  check '/dev/zero runs out of memory' 1 - 'Application Error: ' \
    $'\nOut of memory.\n' --memory 250000 -- /dev/zero
fi
# A file that grows while it is read is read up to the size it had when it
# was opened: chased, "yes >> file" would fill the memory left. The writer
# stops by itself at 200 MB, so the row never fills a disk.
if [ -z "${VOSPERIN_SANITIZED:-}" ]; then
  (ulimit -f 204800; trap '' XFSZ; exec yes line) >>growing.txt 2>/dev/null &
  writer=$!
  until [ -s growing.txt ]; do sleep 0.01; done
  check 'a file that grows while it is read' 0 - $'growing: line\nline\n' '' \
    --memory 250000 -- growing.txt
  finish "$writer" 0
  writer=
  rm growing.txt
fi
# A socket and folders and links that lead nowhere are missing: the
# missing-file dialog names the file as passed, status 0.
check 'a socket is not present' 0 - "$not_found" $'stale-wayland\n' \
  -- stale-wayland
check 'a folder is not present' 0 - "$not_found" $'folder\n' -- folder
check 'dangling symlink' 0 - "$not_found" $'dangling\n' -- dangling
check 'symlink loop' 0 - "$not_found" $'loop\n' -- loop
check 'a name longer than 255 bytes' 0 - "$not_found" "$too_long_name"$'\n' \
  -- "$too_long_name"
check 'the longest argument Linux passes' 0 - "$not_found" \
  "$longest_argument"$'\n' -- "$longest_argument"

# Displays that can show nothing: Qt platforms that draw into memory only.
# As with no display at all, the text goes to standard error.
check 'QT_QPA_PLATFORM=offscreen' 0 = $'R&D: ok\n' '' \
  --env QT_QPA_PLATFORM=offscreen -- 'R&D.txt'
# A Wayland socket that a compositor left behind when it went away.
check 'a stale Wayland socket' 0 = $'R&D: ok\n' '' \
  --env WAYLAND_DISPLAY="$files/stale-wayland" -- 'R&D.txt'

# A file that is there but cannot be read: the failure report, status 1.
# As root the row runs as nobody: root reads every file.
check 'no read permission' 1 - "$failure_in_out" "$access_denied" --nobody \
  -- locked.txt
# A wildcard finds a file, but no file has that name: code 2.
check 'wildcard name' 1 - "$failure_in_out" "$file_not_found" -- 'wild/*.txt'

# A path of more than 255 bytes: "/" separates folders, so the caption is
# the file's name without its extension.
check 'a path longer than 255 bytes' 0 = $'file: deep\n' '' -- "$deep/file.txt"

# Names: the caption is the name without its extension; "/", "\" and ":"
# separate; a quote is a byte of the name like any other.
check 'a name with a space' 0 = $'with space: ok\n' '' \
  -- 'with space.txt'
check 'a name with "&"' 0 = $'R&D: ok\n' '' -- 'R&D.txt'
check 'a name with "\"' 0 = $'slash: ok\n' '' -- 'back\slash.txt'
check 'a name with ":"' 0 = $'olon: ok\n' '' -- 'c:olon.txt'
check 'a name with a quote' 0 = $'quo"te: ok\n' '' -- 'quo"te.txt'
check 'a caption with quotes' 0 = $'say "hi": ok\n' '' \
  -- '/T=say "hi"' 'R&D.txt'
check 'a name with a tab and a line break' 0 = $'tab\tand\nbreak: ok\n' \
  '' -- $'tab\tand\nbreak.txt'
check 'Shift-JIS name, 0x5C second byte, Shift-JIS locale' 0 = \
  $'\x95\x5C: ok\n' '' --sjis -- "$(printf '\x95\x5C.txt')"
check 'Shift-JIS name, 0x5C second byte, UTF-8 locale' 0 = $': ok\n' \
  '' -- "$(printf '\x95\x5C.txt')"
check 'Shift-JIS locale, "/" after a lead byte separates' 0 = $'x: ok\n' \
  '' --sjis -- "$(printf 'cap/\x81/x.txt')"

# Arguments. An empty one stands for nothing: the default file is looked for.
check 'an empty argument' 0 - "$not_found" $'VOSPERIN.TXT\n' -- ''
# A stray argument: one line names it and the switches, and the dialog
# names it on a line of its own.
stray_line=$'vosperin: "1" is not a switch, and only the last argument names the file; the switches are /T=caption, /TT, /TE, /TF, /F=style, /M=text\n'
check '10,000 arguments' 0 = "$stray_line$bad_option"$'1\n' '' \
  -- "${many_arguments[@]}"
# In Japanese the dialog names no argument, and nothing else is said.
check 'a stray argument in Japanese' 0 = "$ja_bad_option" '' \
  --env LANGUAGE=ja -- /X empty.txt
# "vosperin *" in a large folder, each argument in its place.
check '200,000 arguments' 0 = $'x: ok\n' '' --stack 65536 \
  -- "${more_arguments[@]}" /T=x 'R&D.txt'
# An empty program name is still the program name, not the first argument.
check 'an empty program name' 0 = $'Cap: ok\n' '' --no-name \
  -- /T=Cap 'R&D.txt'
# The report is cut at 255 bytes; standard error holds the caption, ": ",
# those 255 bytes and a line end.
check '"/F=" and 10,000 digits' 1 \
  $(($(sjis 'ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ' | wc -c) + 2 + 255 + 1)) "$sjis_failure_convert" \
  "${nines:0:100}"$'\n' --sjis -- "/F=$nines" empty.txt
# 150 letters: the report's end falls inside the program's text after them,
# and is cut at 255 bytes on a whole character, in every locale.
letters=$(head -c 150 /dev/zero | tr '\0' q)
for locale in C.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 ja_JP.UTF-8 ja_JP.SJIS; do
  check "\"/F=\" and 150 letters, $locale" 1 - '' '' --locale "$locale" \
    --whole-characters -- "/F=$letters" empty.txt
done

# With no display and no terminal a box that asks a question cannot be
# answered: one line says so, status as after an error dialog. A style
# Windows refuses still cannot make a box.
check 'no display: OK box, the button as status' 1 = $'empty: \n' '' \
  --env VOSPERIN_EXIT=button -- empty.txt
check 'no display: Yes No' 0 = $'empty: \n'"$no_one_to_ask" '' -- /F=4 empty.txt
check 'no display: Yes No, the button as status' 255 = \
  $'empty: \n'"$no_one_to_ask" '' --env VOSPERIN_EXIT=button -- /F=4 empty.txt
check 'no display: OK and Help' 0 = $'empty: \n'"$no_one_to_ask" '' \
  -- /F=16384 empty.txt
check 'no display: a button set Windows refuses' 0 = \
  $'empty: \n'"$no_memory" '' -- /F=7 empty.txt
check 'no display: Yes No in Japanese' 0 = $'empty: \n'"$ja_no_one_to_ask" '' \
  --locale ja_JP.UTF-8 -- /F=4 empty.txt
check 'no display: Yes No in Shift_JIS' 0 = $'empty: \n'"$sjis_no_one_to_ask" '' \
  --sjis -- /F=4 empty.txt
check 'no display: Yes No in German' 0 = \
  $'empty: \nFehler: Vosperin: Weder Bildschirm noch Terminal vorhanden, um zu fragen, welche Schaltfläche gedrückt werden soll.\n' \
  '' --locale de_DE.UTF-8 -- /F=4 empty.txt

# The texts in the user's language: LANGUAGE first, then the locale.
check 'missing file, Japanese' 0 - "$ja_not_found" $'gone.txt\n' \
  --locale ja_JP.UTF-8 -- gone.txt
check 'missing file, German' 0 = \
  $'Fehler: Vosperin: Diese Datei wurde nicht gefunden.\ngone.txt\n' '' \
  --locale de_DE.UTF-8 -- gone.txt
# French puts a no-break space (U+00A0) before its colon.
check 'missing file, French' 0 = \
  $'Erreur: Vosperin\xC2\xA0: ce fichier est introuvable.\ngone.txt\n' '' \
  --locale fr_FR.UTF-8 -- gone.txt
check 'missing file, Portuguese of Brazil' 0 = \
  $'Erro: Vosperin: este arquivo não foi encontrado.\ngone.txt\n' '' \
  --locale pt_BR.UTF-8 -- gone.txt
check 'missing file, Portuguese of Portugal' 0 = \
  $'Erro: Vosperin: não foi possível encontrar este ficheiro.\ngone.txt\n' \
  '' --locale pt_PT.UTF-8 -- gone.txt
check 'missing file, LANGUAGE=de in French' 0 = \
  $'Fehler: Vosperin: Diese Datei wurde nicht gefunden.\ngone.txt\n' '' \
  --locale fr_FR.UTF-8 --env LANGUAGE=de -- gone.txt
check 'bad style, French' 1 - \
  "Erreur d'application: Exception EConvertError dans le module vosperin à " \
  $'.\n\'abc\' n\'est pas une valeur entière valide.\n' --locale fr_FR.UTF-8 \
  -- /F=abc empty.txt
check 'bad style, Japanese' 1 - "$ja_failure_convert" \
  $'で発生しました。\n\'abc\' は整数ではありません.\n' --locale ja_JP.UTF-8 \
  -- /F=abc empty.txt
check '"/F=" and 10,000 digits, leading zeros' 0 = $'empty: \n' '' \
  -- "/F=${zeros}64" empty.txt

# An encoding name that names none is echoed with its controls spelled, as
# the terminal box spells them, and the encoding is detected.
check 'an unknown encoding with escape sequences' 0 - \
  'vosperin: VOSPERIN_ENCODING=^[]0;x^G^[[2J names' $'R&D: ok\n' \
  --env VOSPERIN_ENCODING=$'\e]0;x\a\e[2J' -- 'R&D.txt'

# Every echo of a user's value is spelled by one rule: controls as "cat -v"
# spells them, what the locale can write as it is, "?" for what it cannot.
check 'a bad timeout echoed by the one rule' 0 = \
  'vosperin: VOSPERIN_TIMEOUT="^[[2J٣" is not a whole number of seconds from 0 to 2147483; the box has no timeout'$'\nR&D: ok\n' \
  '' --env VOSPERIN_TIMEOUT=$'\e[2J٣' -- 'R&D.txt'
check 'a bad encoding echoed by the one rule' 0 - \
  'vosperin: VOSPERIN_ENCODING=^[[2J٣ names ' $'R&D: ok\n' \
  --env VOSPERIN_ENCODING=$'\e[2J٣' -- 'R&D.txt'
check 'a bad timeout echoed in Shift_JIS' 0 - \
  "$(sjis 'vosperin: VOSPERIN_TIMEOUT="^[ｱ?" is not ')" $'R&D: ok\n' --sjis \
  --env VOSPERIN_TIMEOUT=$'\e'"$(sjis 'ｱ')"$'\xa0' -- 'R&D.txt'

# Help and the version: standard output that cannot take them is an error,
# reported as the system's tools report it.
check 'the usage to a full disk' 1 - 'vosperin: write error: ' \
  $'No space left on device\n' --stdout /dev/full -- --help
check 'the version to a closed standard output' 1 - \
  'vosperin: write error: ' $'Bad file descriptor\n' --stdout closed \
  -- --version
check 'the version written' 0 0 '' '' -- --version

echo "$ran cases, $failures failed"
[ "$failures" -eq 0 ]
