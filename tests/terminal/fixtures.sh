# The files the terminal tests show, made in a scratch folder, and how a
# row limits the program's descriptors.
# make_fixtures ROOT makes:
#   with/   VOSPERIN.TXT and the text files
#   empty/  nothing, so that VOSPERIN.TXT is missing
make_fixtures() {
  local root=$1
  mkdir -p "$root/with" "$root/empty"
  cd "$root/with" || return 1
  printf 'Hello from VOSPERIN.TXT\r\n' >VOSPERIN.TXT
  printf 'Hello from notes.txt\r\nThe second line.\r\n' >notes.txt
  local i
  for i in $(seq 1 200); do printf 'line %d of 200\r\n' "$i"; done >long.txt
  # A Unix text file: each line ends in LF, the last one too.
  seq 1 200 >unix.txt
  # An OSC that would retitle the terminal, a BEL, and a screen clear.
  printf 'before\r\n\033]0;pwned\007\033[2J after\r\n' >escapes.txt
  local sentence='これは日本語のテキストです。幅は二桁で数えます。'
  printf '%s%s%s\r\n短い行\r\n' "$sentence" "$sentence" "$sentence" >japanese.txt
  printf '日本語のテキスト\r\n' | iconv -f UTF-8 -t SHIFT_JIS >sjis.txt
  { printf '\377\376'; printf 'UTF-16 の日本語\r\n' |
      iconv -f UTF-8 -t UTF-16LE; } >utf16.txt
  cd - >/dev/null
}

# The start of a command line, quoted for a shell, that runs the words after
# it with descriptors 0 to 2 only and at most LIMIT open: few_descriptors
# LIMIT.
# The script is one line: quoted with %q, a line break becomes $'...', which
# a POSIX shell (script and tmux run the command with $SHELL, /bin/sh where
# it is unset) does not read.
few_descriptors() {
  local keep_three='for fd in /proc/$$/fd/*; do n=${fd##*/};'
  keep_three+=' [ "$n" -gt 2 ] && eval "exec $n>&-"; done;'
  keep_three+=' ulimit -n "$0" && exec "$@"'
  printf '%q ' bash -c "$keep_three" "$1"
}
