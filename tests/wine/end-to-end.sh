#!/usr/bin/env bash
# The Windows program end to end under Wine: each row of the table starts
# it with a command line, reads the box or dialog it shows through the probe,
# closes it and checks what was seen and the exit status. The probe reads
# the texts in UTF-16 and writes them in UTF-8, as the table is written.
#   end-to-end.sh PROGRAM.exe PROBE.exe WORK-DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/session.sh"
program=$(realpath "$1")
probe=$(realpath "$2")
work=$(mkdir -p "$3" && cd "$3" && pwd)

# A Unix path as Wine's drive Z: names it.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

names=() setups=() arguments=() actions=() expectations=()
# row NAME SETUP ARGUMENTS ACTION EXPECTED
#   SETUP      shell commands run in the case's own empty folder
#   ARGUMENTS  the command line after the program, as typed
#   ACTION     probe options (press=ID, key=escape, hold=FILE),
#              program=NAME to run a copy of the program by that name,
#              exit=button to run it with VOSPERIN_EXIT=button,
#              timeout=N to run it with VOSPERIN_TIMEOUT=N,
#              first-line to compare the text's first line alone, and
#              locale=en_US.UTF-8 to run under that locale (Wine's ANSI code
#              page 1252; ru_RU.UTF-8 1251) instead of ja_JP.UTF-8 (code
#              page 932)
#   EXPECTED   the probe's lines joined with "|"; the position in a failure
#              report is written XXXXXXXX. The application window has no
#              size, and is disabled while any box is open.
row() {
  names+=("$1") setups+=("$2") arguments+=("$3") actions+=("$4")
  expectations+=("$5")
}

hello="printf 'Hello\r\nWorld' > VOSPERIN.TXT"
notes="printf 'Notes' > notes.txt"
missing_text='text=Vosperin：この ﾌｧｲﾙ が見つかりません。\r'

# No arguments: VOSPERIN.TXT from the current folder, style 0.
row no-arguments "$hello" '' '' \
  'title=VOSPERIN|application=0x0 disabled|caption=VOSPERIN|text=Hello\r\nWorld\r\n|button=1* OK|exit=0'
# No arguments and no VOSPERIN.TXT: the missing-file dialog.
row no-file ':' '' '' \
  "title=VOSPERIN|application=0x0 disabled|caption=ｴﾗｰ|icon|${missing_text}VOSPERIN.TXT|button=1* OK|exit=0"
# /T= with quotes; the caption is the task-bar title too.
row caption-given "$notes" '/T="Two words" notes.txt' '' \
  'title=Two words|application=0x0 disabled|caption=Two words|text=Notes\r\n|button=1* OK|exit=0'
# /TT: the program's name.
row caption-program "$notes" '/TT notes.txt' '' \
  'title=Vosperin|application=0x0 disabled|caption=Vosperin|text=Notes\r\n|button=1* OK|exit=0'
# /TE: the name with its extension, without its folder.
row caption-extension "mkdir sub && $notes && mv notes.txt sub" \
  '/TE sub\notes.txt' '' \
  'title=notes.txt|application=0x0 disabled|caption=notes.txt|text=Notes\r\n|button=1* OK|exit=0'
# /TF: the name exactly as passed.
row caption-as-passed "mkdir sub && $notes && mv notes.txt sub" \
  '/tf sub\notes.txt' '' \
  'title=sub\notes.txt|application=0x0 disabled|caption=sub\notes.txt|text=Notes\r\n|button=1* OK|exit=0'
# A given caption wins over /TE, whatever the order.
row caption-given-wins "$notes" '/T=Mine /TE notes.txt' '' \
  'title=Mine|application=0x0 disabled|caption=Mine|text=Notes\r\n|button=1* OK|exit=0'
# /M=: the text given, captioned with the program's name, no file read; a
# caption of its own and a question too.
row text-given ':' '"/M=Hello from the command line"' '' \
  'title=Vosperin|application=0x0 disabled|caption=Vosperin|text=Hello from the command line|button=1* OK|exit=0'
row text-given-question ':' '/T=Update /F=36 "/m=Install it now?"' 'press=6 exit=button' \
  'title=Update|application=0x0 disabled|caption=Update|icon|text=Install it now?|button=6* はい(&Y)|button=7 いいえ(&N)|exit=6'
# /F=4: Yes and No; either button ends the program with status 0.
row yes-no-yes "$notes" '/F=4 notes.txt' press=6 \
  'title=notes|application=0x0 disabled|caption=notes|text=Notes\r\n|button=6* はい(&Y)|button=7 いいえ(&N)|exit=0'
row yes-no-no "$notes" '/F=4 notes.txt' press=7 \
  'title=notes|application=0x0 disabled|caption=notes|text=Notes\r\n|button=6* はい(&Y)|button=7 いいえ(&N)|exit=0'
# /F=16: the error icon.
row error-icon "$notes" '/F=16 notes.txt' '' \
  'title=notes|application=0x0 disabled|caption=notes|icon|text=Notes\r\n|button=1* OK|exit=0'
# /F=$124: Yes No, question icon, second button the default; Enter
# presses it.
row hex-style-default "$notes" '/F=$124 notes.txt' key=enter \
  'title=notes|application=0x0 disabled|caption=notes|icon|text=Notes\r\n|button=6 はい(&Y)|button=7* いいえ(&N)|exit=0'
# Not an integer: the failure report, while the title is still the
# program file's name; status 1.
row bad-style "$notes" '/F=abc notes.txt' '' \
  "title=vosperin|application=0x0 disabled|caption=ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ|icon|text=EConvertErrorがﾓｼﾞｭｰﾙ vosperin.exe の\nXXXXXXXX で発生しました。\n'abc' は整数ではありません.\n|button=1* OK|exit=1"
# The initial title from another program file name: cut at its first dot,
# lower case after the first byte; the report names the file as it is.
row program-name "$notes" '/F=x notes.txt' program=VosPer.In.EXE \
  "title=Vosper|application=0x0 disabled|caption=ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ|icon|text=EConvertErrorがﾓｼﾞｭｰﾙ VosPer.In.EXE の\nXXXXXXXX で発生しました。\n'x' は整数ではありません.\n|button=1* OK|exit=1"
# Held open for reading elsewhere: the open fails with a sharing
# violation.
row held-open "$notes" 'notes.txt' hold=notes.txt \
  "title=notes|application=0x0 disabled|caption=ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ|icon|text=EInOutErrorがﾓｼﾞｭｰﾙ vosperin.exe の\nXXXXXXXX で発生しました。\nI/O ｴﾗｰ (32).\n|button=1* OK|exit=1"
# A wildcard: the search finds notes.txt, the open refuses the name.
row wildcard "$notes" '*.txt' '' \
  "title=*|application=0x0 disabled|caption=ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ|icon|text=EInOutErrorがﾓｼﾞｭｰﾙ vosperin.exe の\nXXXXXXXX で発生しました。\nI/O ｴﾗｰ (123).\n|button=1* OK|exit=1"
# A folder of the name is no file; Escape closes the dialog.
row folder "mkdir notes.txt" 'notes.txt' key=escape \
  "title=notes|application=0x0 disabled|caption=ｴﾗｰ|icon|${missing_text}notes.txt|button=1* OK|exit=0"
# "&" reaches the dialog as it is: the label makes it an accelerator mark.
row ampersand ':' 'R&D.txt' '' \
  "title=R&D|application=0x0 disabled|caption=ｴﾗｰ|icon|${missing_text}R&D.txt|button=1* OK|exit=0"
# A stray argument: only the bad-argument dialog, the file is not looked at.
row stray-argument ':' 'a.txt b.txt' '' \
  'title=b|application=0x0 disabled|caption=ｴﾗｰ|icon|text=Vosperin：起動時オプションが不正です。|button=1* OK|exit=0'
# 表 is 0x95 0x5C: its second byte is no backslash.
row double-byte-name "printf 'Hyo' > 表.txt" '表.txt' '' \
  'title=表|application=0x0 disabled|caption=表|text=Hyo\r\n|button=1* OK|exit=0'
# A NUL byte ends the text shown. (Not nul.txt: NUL with any extension
# names the null device.)
row nul-byte "printf 'AB\\0CD\\r\\nEF' > zero.txt" 'zero.txt' '' \
  'title=zero|application=0x0 disabled|caption=zero|text=AB|button=1* OK|exit=0'
# Ctrl-Z ends the text; CR alone ends a line.
row ctrl-z "printf 'A\\rB\\032C' > z.txt" 'z.txt' '' \
  'title=z|application=0x0 disabled|caption=z|text=A\r\nB\r\n|button=1* OK|exit=0'
# An empty file: an empty box.
row empty-file ": > empty.txt" 'empty.txt' '' \
  'title=empty|application=0x0 disabled|caption=empty|text=|button=1* OK|exit=0'

# A file is shown in the character set it was written in, under code page
# 932 and under 1252 alike; a byte-order mark is not shown.
japanese='日本語のテキスト\r\n２行目'
row utf8-file "printf '$japanese' > u.txt" 'u.txt' '' \
  'title=u|application=0x0 disabled|caption=u|text=日本語のテキスト\r\n２行目\r\n|button=1* OK|exit=0'
row utf8-mark-file "printf '\\357\\273\\277$japanese' > m.txt" 'm.txt' '' \
  'title=m|application=0x0 disabled|caption=m|text=日本語のテキスト\r\n２行目\r\n|button=1* OK|exit=0'
row utf16-file "printf '\\377\\376' > w.txt && printf '$japanese' | iconv -f UTF-8 -t UTF-16LE >> w.txt" \
  'w.txt' '' \
  'title=w|application=0x0 disabled|caption=w|text=日本語のテキスト\r\n２行目\r\n|button=1* OK|exit=0'
row utf8-file-1252 "printf '$japanese' > u.txt" 'u.txt' locale=en_US.UTF-8 \
  'title=u|application=0x0 disabled|caption=u|text=日本語のテキスト\r\n２行目\r\n|button=1* OK|exit=0'
row utf16-file-1252 "printf '\\377\\376' > w.txt && printf '$japanese' | iconv -f UTF-8 -t UTF-16LE >> w.txt" \
  'w.txt' locale=en_US.UTF-8 \
  'title=w|application=0x0 disabled|caption=w|text=日本語のテキスト\r\n２行目\r\n|button=1* OK|exit=0'
row shift-jis-file-1252 "printf '$japanese' | iconv -f UTF-8 -t CP932 > s.txt" 's.txt' \
  locale=en_US.UTF-8 \
  'title=s|application=0x0 disabled|caption=s|text=日本語のテキスト\r\n２行目\r\n|button=1* OK|exit=0'
# Under code page 1252 (an English system) the program's own texts are
# English, and a file name in that code page is joined to them as it is:
# "Ã©" stays two characters.
row missing-file-1252 ':' 'café.txt' locale=en_US.UTF-8 \
  'title=café|application=0x0 disabled|caption=Error|icon|text=Vosperin: this file cannot be found.\rcafé.txt|button=1* OK|exit=0'
row missing-file-1252-two-bytes ':' 'Ã©.txt' locale=en_US.UTF-8 \
  'title=Ã©|application=0x0 disabled|caption=Error|icon|text=Vosperin: this file cannot be found.\rÃ©.txt|button=1* OK|exit=0'
# A stray argument is named on a line of its own, as the missing file is
# (in Japanese, above, the dialog names none).
row stray-argument-1252 ':' 'a.txt b.txt' locale=en_US.UTF-8 \
  'vosperin: "a.txt" is not a switch, and only the last argument names the file; the switches are /T=caption, /TT, /TE, /TF, /F=style, /M=text'$'\r''|title=b|application=0x0 disabled|caption=Error|icon|text=Vosperin: an option on the command line is not valid.\ra.txt|button=1* OK|exit=0'
row bad-style-1252 "$notes" '/F=abc notes.txt' locale=en_US.UTF-8 \
  "title=vosperin|application=0x0 disabled|caption=Application Error|icon|text=Exception EConvertError in module vosperin.exe at XXXXXXXX.\n'abc' is not a valid integer value.\n|button=1* OK|exit=1"
# A user of another language reads them in it, in code page 1252: French
# with its no-break space (U+00A0, which 1252 has) before the colon, and
# Portuguese in Brazil's words or in Portugal's.
row missing-file-french ':' 'gone.txt' locale=fr_FR.UTF-8 \
  'title=gone|application=0x0 disabled|caption=Erreur|icon|text=Vosperin : ce fichier est introuvable.\rgone.txt|button=1* OK|exit=0'
row missing-file-brazil ':' 'gone.txt' locale=pt_BR.UTF-8 \
  'title=gone|application=0x0 disabled|caption=Erro|icon|text=Vosperin: este arquivo não foi encontrado.\rgone.txt|button=1* OK|exit=0'
row missing-file-portugal ':' 'gone.txt' locale=pt_PT.UTF-8 \
  'title=gone|application=0x0 disabled|caption=Erro|icon|text=Vosperin: não foi possível encontrar este ficheiro.\rgone.txt|button=1* OK|exit=0'

# The corpus: each language's texts, a word and a few lines, saved in UTF-8
# and in its legacy sets, shown exactly as written under the code page of
# a user of that language: 932 (ja_JP.UTF-8), 1252 (fr_FR.UTF-8) and 1251
# (ru_RU.UTF-8). A text in the ANSI code page goes to the ANSI box as it
# is. The hard rows are the kana word in EUC-JP (valid Shift_JIS too, as
# half-width katakana) and the short accented words (valid Shift_JIS or
# EUC-JP in part): the likelier reading wins, and the user's code page
# whenever it is about as likely.
# corpus LOCALE "CHARSET ..." TEXT (printf escapes: \r\n ends a line)
corpus() {
  local locale=$1 charsets=$2 text=$3 charset ok=OK
  # Wine labels the button in the locale's language: Cyrillic ОК.
  case ${locale%%_*} in
    ru) ok=ОК ;;
    ar) ok=حسنًا ;;
    th) ok=ตกลง ;;
  esac
  for charset in $charsets; do
    row "corpus-${locale%%_*}-$charset-${#names[@]}" \
      "printf '$text' | iconv -f UTF-8 -t $charset > c.txt" 'c.txt' \
      "locale=$locale" \
      "title=c|application=0x0 disabled|caption=c|text=$text\\r\\n|button=1* $ok|exit=0"
  done
}
corpus ja_JP.UTF-8 "UTF-8 CP932 EUC-JP" 'テスト'
corpus ja_JP.UTF-8 "UTF-8 CP932 EUC-JP" 'こんにちは、ひらがなとカタカナ。\r\nWindows の設定を開いて、ファイルを保存してください。\r\n今日は晴れです。'
corpus fr_FR.UTF-8 "UTF-8 CP1252" 'très'
corpus fr_FR.UTF-8 "UTF-8 CP1252" 'Très bien, à bientôt ; l’été est là « déjà ».\r\nGrüße aus München, 20 € für die Straße.\r\n¿Dónde está la estación? ¡Mañana!'
corpus ru_RU.UTF-8 "UTF-8 CP1251" 'Привет'
corpus ru_RU.UTF-8 "UTF-8 CP1251" 'Съешь же ещё этих мягких французских булок, да выпей чаю.\r\nПросим подтвердить участие «до пятницы».'
# Every set is a candidate whatever the ANSI code page: Arabic, Thai and
# Greek in their Windows code pages, under their own (1256, 874, 1253) and
# under C.UTF-8 (1252), Estonian under its own (1257); a Japanese and a
# Russian text in UTF-16 without a mark.
for locale in ar_EG.UTF-8 C.UTF-8; do
  corpus $locale CP1256 'الوكيل لا يستجيب، حاول مرة أخرى.'
done
for locale in th_TH.UTF-8 C.UTF-8; do
  corpus $locale CP874 'สวัสดีครับ ยินดีที่ได้รู้จัก'
done
for locale in el_GR.UTF-8 C.UTF-8; do
  corpus $locale CP1253 'Γειά σου Κόσμε! Η Ελλάδα είναι όμορφη.'
done
corpus et_EE.UTF-8 CP1257 'Õhtul sõime jäätist ja šokolaadi, öösel sadas lund.'
corpus et_EE.UTF-8 CP1257 'vakaši'

corpus C.UTF-8 UTF-16LE 'ファイルを保存しました'
corpus C.UTF-8 UTF-16BE 'Съешь же ещё этих мягких булок'

# VOSPERIN_EXIT=button: the status is the ID of the button that closed the
# box, 0 after an error dialog, 255 after the failure report.
yes_no="title=notes|application=0x0 disabled|caption=notes|text=Notes\\r\\n|button=6* はい(&Y)|button=7 いいえ(&N)"
row exit-button-yes "$notes" '/F=4 notes.txt' 'press=6 exit=button' \
  "$yes_no|exit=6"
row exit-button-no "$notes" '/F=4 notes.txt' 'press=7 exit=button' \
  "$yes_no|exit=7"
row exit-button-ignore "$notes" '/F=2 notes.txt' 'press=5 exit=button' \
  'title=notes|application=0x0 disabled|caption=notes|text=Notes\r\n|button=3* 中止(&A)|button=4 再試行(&R)|button=5 無視(&I)|exit=5'
row exit-button-continue "$notes" '/F=6 notes.txt' 'press=11 exit=button' \
  'title=notes|application=0x0 disabled|caption=notes|text=Notes\r\n|button=2* キャンセル|button=10 再試行(&T)|button=11 続ける(&C)|exit=11'
row exit-button-escape "$notes" '/F=1 notes.txt' 'key=escape exit=button' \
  'title=notes|application=0x0 disabled|caption=notes|text=Notes\r\n|button=1* OK|button=2 キャンセル|exit=2'
row exit-button-ok "$notes" 'notes.txt' 'exit=button' \
  'title=notes|application=0x0 disabled|caption=notes|text=Notes\r\n|button=1* OK|exit=1'
row exit-button-missing ':' 'gone.txt' 'exit=button' \
  "title=gone|application=0x0 disabled|caption=ｴﾗｰ|icon|${missing_text}gone.txt|button=1* OK|exit=255"
row exit-button-stray ':' 'a.txt b.txt' 'exit=button' \
  'title=b|application=0x0 disabled|caption=ｴﾗｰ|icon|text=Vosperin：起動時オプションが不正です。|button=1* OK|exit=255'
row exit-button-failure "$notes" '/F=abc notes.txt' 'exit=button' \
  "title=vosperin|application=0x0 disabled|caption=ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ|icon|text=EConvertErrorがﾓｼﾞｭｰﾙ vosperin.exe の\\nXXXXXXXX で発生しました。\\n'abc' は整数ではありません.\\n|button=1* OK|exit=255"
# "/?": the usage in a box (a GUI program has no console), status 0.
row usage ':' '/?' 'exit=button first-line' \
  "title=vosperin|application=0x0 disabled|caption=Vosperin|icon|text=Vosperin ${VOSPERIN_PROJECT_VERSION:?from CTest}: shows a text file in one message box.\\r\\n|button=1* OK|exit=0"

# VOSPERIN_TIMEOUT: the box closes by itself, though a Yes/No box has no
# close button; with VOSPERIN_EXIT=button the status is 124. A button
# pressed first still answers.
row timeout-yes-no "$notes" '/F=4 notes.txt' 'key=none timeout=2 exit=button' \
  "$yes_no|exit=124"
row timeout-status-0 "$notes" '/F=4 notes.txt' 'key=none timeout=2' \
  "$yes_no|exit=0"
row timeout-pressed-first "$notes" '/F=4 notes.txt' 'press=7 timeout=30 exit=button' \
  "$yes_no|exit=7"
# So do the error dialog and the failure report.
row timeout-missing ':' 'gone.txt' 'key=none timeout=2 exit=button' \
  "title=gone|application=0x0 disabled|caption=ｴﾗｰ|icon|${missing_text}gone.txt|button=1* OK|exit=124"
row timeout-stray ':' 'a.txt b.txt' 'key=none timeout=2' \
  'title=b|application=0x0 disabled|caption=ｴﾗｰ|icon|text=Vosperin：起動時オプションが不正です。|button=1* OK|exit=0'
row timeout-usage ':' '/?' 'key=none timeout=2 exit=button first-line' \
  "title=vosperin|application=0x0 disabled|caption=Vosperin|icon|text=Vosperin ${VOSPERIN_PROJECT_VERSION:?from CTest}: shows a text file in one message box.\\r\\n|button=1* OK|exit=124"
row timeout-failure "$notes" '/F=abc notes.txt' 'key=none timeout=2 exit=button' \
  "title=vosperin|application=0x0 disabled|caption=ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ|icon|text=EConvertErrorがﾓｼﾞｭｰﾙ vosperin.exe の\\nXXXXXXXX で発生しました。\\n'abc' は整数ではありません.\\n|button=1* OK|exit=124"

# FIXME: the box-failure dialog (a style the system refuses, such as button
# set 7) has no row: Wine 8 shows a box for every style.

# One prefix, one display and one wineserver for the whole table.
wine_prefix_ready "$work"
wine_display_start "$work"
"$WINESERVER" -p
# Wine's background processes start now, away from the cases' output.
timeout 120 "$WINE64" wineboot >/dev/null 2>&1 </dev/null || true

failures=0
rm -rf "$work/cases"
for i in "${!names[@]}"; do
  name=${names[$i]}
  folder="$work/cases/$i-$name"
  mkdir -p "$folder"
  (cd "$folder" && eval "${setups[$i]}")

  run_program=$program
  # env unsets first, then sets what a row asks for.
  options=() environment=(-u VOSPERIN_EXIT -u VOSPERIN_TIMEOUT) first_line=0
  row_locale=$LC_ALL
  for option in ${actions[$i]}; do
    case $option in
      program=*)
        run_program="$folder/${option#program=}"
        cp "$program" "$run_program"
        ;;
      locale=*) row_locale=${option#locale=} ;;
      exit=button) environment+=(VOSPERIN_EXIT=button) ;;
      timeout=*) environment+=("VOSPERIN_TIMEOUT=${option#timeout=}") ;;
      first-line) first_line=1 ;;
      *) options+=("$option") ;;
    esac
  done
  case $row_locale in
    ja_*) ansi=CP932 ;;
    ru_*) ansi=CP1251 ;;
    *) ansi=CP1252 ;;
  esac
  tail=""
  [ -n "${arguments[$i]}" ] && tail=" ${arguments[$i]}"
  tail_hex=$(printf '%s' "$tail" | iconv -f UTF-8 -t $ansi | od -An -v -tx1 | tr -d ' \n')

  # Into a file: Wine's own background processes may keep a pipe open.
  (cd "$folder" && LC_ALL=$row_locale timeout 60 env "${environment[@]}" \
    "$WINE64" "$probe" \
    "$(windows_path "$run_program")" "$tail_hex" "${options[@]}" \
    >"$folder/seen" 2>&1 </dev/null) || true
  # first-line keeps the text up to its first line end.
  first=()
  ((first_line)) && first=(-e 's/^(text=([^\\]|\\[^rn])*(\\r)?\\n).*/\1/')
  seen=$(LC_ALL=C sed -E -e 's/(\\n| at )[0-9A-F]{8}([ .])/\1XXXXXXXX\2/' \
    "${first[@]}" \
    "$folder/seen" |
    LC_ALL=C tr '\n' '|')
  seen=${seen%|}
  expected=${expectations[$i]}
  problems=()
  [ "$seen" == "$expected" ] ||
    problems+=("expected: $expected" "seen:     $seen")
  report_row "$name" "vosperin$tail" || true
done

echo "${#names[@]} cases, $failures failed"
[ "$failures" -eq 0 ]
