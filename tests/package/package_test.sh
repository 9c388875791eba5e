#!/usr/bin/env bash
# The Debian packages end to end: lintian finds no error or warning in
# either, their documents are compressed as Debian wants, and each way of
# installing them works in a fresh Debian 12 root.
#   lean: apt-get install --no-install-recommends ./vosperin_*.deb installs
#     no Qt library; the program shows its terminal box (in a tmux pane) and
#     with neither a display nor a terminal writes its text and its status
#     to standard error as the README says (the headless table).
#   full: both packages, with what they recommend: the desktop module finds
#     every library it needs, and the program shows its box on a display.
#   package_test.sh path/to/vosperin_VERSION_ARCH.deb \
#     path/to/vosperin-desktop_VERSION_ARCH.deb cache-folder
# The root is made once with debootstrap (minbase) from the mirror apt uses
# here and kept in cache-folder as a tarball; each variant unpacks a new
# copy. The packages apt downloads are kept there too. Runs as root
# (chroot), through sudo when started as another user.
set -uo pipefail
[ "$(id -u)" -eq 0 ] || exec sudo -- bash "$0" "$@"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib.sh"
deb=$(realpath "$1")
desktop_deb=$(realpath "$2")
mkdir -p "$3/archives"
cache=$(realpath "$3")
require_tools lintian debootstrap chroot unshare tmux Xvfb xdotool xprop

failures=0
# Every tag lintian finds is shown, and any tag fails the test: the
# packages are lintian clean with no override (among the tags: the program
# or the module built without read-only relocations, immediate binding,
# position independence or fortified functions).
for package in "$deb" "$desktop_deb"; do
  tags=$(lintian --fail-on error,warning,info --display-level '>=info' "$package" 2>&1)
  lintian_status=$?
  tags=$(grep -v 'running with root privileges' <<<"$tags")
  echo "lintian $(basename "$package"): ${tags:-no tags}"
  problems=()
  [ "$lintian_status" -eq 0 ] || problems+=("lintian found tags")
  report_row "lintian $(basename "$package")" || exit 1
done

work=$(mktemp -d)
at_exit 'rm -rf --one-file-system "$work"'

# Each package's documents as Debian lays them out: the copyright file as
# it is; the changelog, and every file of the doc folder larger than 4 KB,
# compressed with gzip -9n, as the manual page is: no file name or time
# stamp in the header (flags 0, time 0, extra flags 2 for the best
# compression), so that a rebuild gives the same bytes.
for package in "$deb" "$desktop_deb"; do
  name=$(dpkg-deb -f "$package" Package)
  doc=usr/share/doc/$name
  unpacked="$work/unpacked-$name"
  dpkg-deb -x "$package" "$unpacked"
  problems=()
  [ -f "$unpacked/$doc/copyright" ] || problems+=("no $doc/copyright")
  [ -f "$unpacked/$doc/changelog.gz" ] || problems+=("no $doc/changelog.gz")
  large=$(find "$unpacked/$doc" -type f ! -name '*.gz' ! -name copyright \
    -size +4k -printf '%P ')
  [ -z "$large" ] || problems+=("documents over 4 KB uncompressed: $large")
  while IFS= read -r -d '' gz; do
    header=$(od -An -tx1 -j3 -N6 "$gz" | tr -d ' \n')
    [ "$header" = 000000000002 ] ||
      problems+=("${gz#"$unpacked"/} is not made by gzip -9n (header bytes 3-8: $header)")
  done < <(find "$unpacked/usr/share" -type f -name '*.gz' -print0)
  [ "$name" != vosperin ] || [ -f "$unpacked/$doc/README.md.gz" ] ||
    problems+=("no compressed README")
  report_row "documents of $name"
done

# The Debian 12 suites apt reads here: "URI suite component" lines.
debian_suites() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Identifier: Packages' | awk '$2 ~ /^bookworm(-|$)/' | sort -u
}

root_tarball="$cache/debian12-minbase.tar"
if [ ! -s "$root_tarball" ]; then
  mirror=$(debian_suites | awk '$2 == "bookworm" { print $1; exit }')
  [ -n "$mirror" ] || { echo "apt here reads no bookworm suite" >&2; exit 1; }
  echo "making a Debian 12 root from $mirror"
  mkdir -p "$cache/debootstrap"
  if ! debootstrap --variant=minbase --cache-dir="$cache/debootstrap" \
      bookworm "$work/new" "$mirror" >"$work/debootstrap.log" 2>&1; then
    tail -n 30 "$work/debootstrap.log" >&2
    exit 1
  fi
  debian_suites | while read -r uri suite component; do
    echo "deb $uri $suite $component"
  done >"$work/new/etc/apt/sources.list"
  chroot "$work/new" apt-get clean
  tar -C "$work/new" -cf "$root_tarball.part" . &&
    mv "$root_tarball.part" "$root_tarball" || exit 1
  rm -rf --one-file-system "$work/new"
fi

# The variant being tested, its root (made by fresh_root), and what went
# wrong with it, reported as a row of its own once it has been tried.
variant=""
root=""
problems=()
fail() { problems+=("$*"); }

# A new root in $work/NAME from the tarball, with the packages and a text
# file in its /tmp, and what apt has downloaded before.
fresh_root() {
  variant=$1
  problems=()
  root="$work/$1"
  mkdir "$root"
  tar -C "$root" -xf "$root_tarball" || exit 1
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  cp "$deb" "$desktop_deb" "$root/tmp/"
  cp "$cache/archives/"*.deb "$root/var/cache/apt/archives/" 2>/dev/null
  printf 'Hello from notes.txt\r\n' >"$root/tmp/notes.txt"
}

# Runs a command inside the root, in a mount namespace of its own: /proc is
# mounted there (for the packages' scripts, and for the program to find its
# module), and goes away with the namespace.
in_root() {
  unshare --mount --propagation private -- sh -c \
    'mount -t proc proc "$0/proc" && exec chroot "$0" "$@"' "$root" "$@"
}

# apt-get install ARGUMENTS in the root, showing how much it fetched and
# how much it took on disk.
apt_install() {
  echo "apt-get install $* in a fresh Debian 12 root"
  if ! in_root sh -c "cd /tmp && apt-get update -q &&
      DEBIAN_FRONTEND=noninteractive apt-get install -q -y $*" \
      </dev/null >"$work/apt.log" 2>&1; then
    tail -n 40 "$work/apt.log" >&2
    fail "apt-get install $*"
    report_row "$variant"
    exit 1
  fi
  grep -E '^(Need to get|After this)' "$work/apt.log" | sed 's/^/  /'
  cp -n "$root/var/cache/apt/archives/"*.deb "$cache/archives/" 2>/dev/null
}

# The lean variant: the program alone.
fresh_root lean
apt_install --no-install-recommends "./$(basename "$deb")"
qt=$(find "$root" -xdev -name 'libQt6*' | head -n 3)
[ -z "$qt" ] || fail "Qt libraries installed with the lean package: $qt"
[ -z "$(find "$root" -xdev -name libvosperin_qt.so)" ] ||
  fail "the desktop module installed with the lean package"

# The terminal box in a tmux pane with no display: Y answers Yes, and with
# VOSPERIN_EXIT=button the status says so.
tmux_next package
pane_shows() { tmux_ capture-pane -p -t box | grep -qF -- "$1"; }
cat >"$work/box.sh" <<EOF
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
VOSPERIN_EXIT=button unshare --mount --propagation private -- sh -c \
  'mount -t proc proc "\$0/proc" && exec chroot "\$0" "\$@"' "$root" \
  /usr/bin/env --chdir=/tmp vosperin /F=4 notes.txt 2>"$work/box.err"
echo \$? >"$work/box.status"
exec sleep 60
EOF
tmux_ new-session -d -s box -x 80 -y 24 "sh $work/box.sh"
if wait_until 10 pane_shows '[ Yes ]'; then
  tmux_ send-keys -t box y
  wait_until 10 test -s "$work/box.status"
  box_status=$(cat "$work/box.status" 2>/dev/null)
  [ "$box_status" = 6 ] || fail "the terminal box ended with status «$box_status»"
  echo "lean: the terminal box answered"
else
  fail "no terminal box:" "$(tmux_ capture-pane -p -t box)" \
    "$(cat "$work/box.err" 2>/dev/null)"
fi
tmux_ kill-server 2>/dev/null

# The headless table (tests/terminal/headless_test.sh) on the installed
# program: its folders are made under the root's /tmp, and the program runs
# inside the root, in the folder of the same name there, with /proc mounted
# as on any system (the program finds its catalogs from its own path). The
# rows that limit the descriptors are left out: the way into the root needs
# descriptors of its own (they run on the built program).
cat >"$work/installed-vosperin" <<EOF
#!/bin/sh
exec unshare --mount --propagation private -- sh -c \\
  'mount -t proc proc "\$0/proc" && exec chroot "\$0" "\$@"' "$root" \\
  /usr/bin/env --chdir="\${PWD#"$root"}" vosperin "\$@"
EOF
chmod +x "$work/installed-vosperin"
# The version the program prints: the package's, without epoch or revision.
version=$(dpkg-deb -f "$deb" Version)
version=${version#*:}
version=${version%-*}
TMPDIR="$root/tmp" VOSPERIN_PROJECT_VERSION=$version \
  bash "$here/../terminal/headless_test.sh" --unlimited \
  "$work/installed-vosperin" || fail "the headless table"
rm -rf --one-file-system "$root"
report_row "$variant"

# The full variant: both packages and what they recommend.
fresh_root full
apt_install "./$(basename "$deb")" "./$(basename "$desktop_deb")"
module=$(find "$root/usr/lib" -name libvosperin_qt.so | head -n 1)
if [ -z "$module" ]; then
  fail "no desktop module installed"
else
  missing=$(chroot "$root" ldd "${module#"$root"}" | grep 'not found')
  [ -z "$missing" ] || fail "the desktop module lacks libraries: $missing"
fi

# The desktop box on a display of this machine, whose X server the root
# reaches through its abstract socket: it carries the program's icon, and Y
# answers Yes.
xvfb_start 1024x768x24 || exit 1
at_exit xvfb_stop
VOSPERIN_EXIT=button in_root /usr/bin/env --chdir=/tmp -u WAYLAND_DISPLAY \
  -u QT_QPA_PLATFORM vosperin /F=4 notes.txt </dev/null \
  >/dev/null 2>"$work/desktop.err" &
pid=$!
window=""
if wait_until 10 box_window; then
  icon=$(xprop -id "$window" _NET_WM_ICON 2>&1)
  [[ $icon == "_NET_WM_ICON(CARDINAL) = "* ]] ||
    fail "the desktop box has no icon: ${icon:0:100}"
  timeout 5 xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers y
fi
finish "$pid"
desktop_status=$?
((FINISH_KILLED)) && fail "no desktop box answered:" "$(cat "$work/desktop.err")"
[ "$desktop_status" = 6 ] || fail "the desktop box ended with status $desktop_status"
[ "$desktop_status" = 6 ] && echo "full: the desktop box answered"
xvfb_stop
report_row "$variant"

[ "$failures" -eq 0 ]
