#!/usr/bin/env bash
# The Debian package end to end: lintian finds no error in it, apt-get
# installs it into a fresh Debian 12 root, and the installed program runs
# there with neither a display nor a terminal: its text and its status
# come out on standard error as the README says (the headless table).
#   package_test.sh path/to/vosperin_VERSION_ARCH.deb cache-folder
# The root is made once with debootstrap (minbase) from the mirror apt uses
# here and kept in cache-folder as a tarball; every run unpacks a new copy.
# The packages apt downloads are kept there too. Runs as root (chroot),
# through sudo when started as another user.
set -uo pipefail
[ "$(id -u)" -eq 0 ] || exec sudo -- bash "$0" "$@"
deb=$(realpath "$1")
mkdir -p "$2/archives"
cache=$(realpath "$2")
for tool in lintian debootstrap chroot unshare; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

# Every tag lintian finds is shown; an error fails the test.
tags=$(lintian --fail-on error --display-level '>=info' "$deb" 2>&1)
lintian_status=$?
tags=$(grep -v 'running with root privileges' <<<"$tags")
echo "lintian $(basename "$deb"): ${tags:-no tags}"
[ "$lintian_status" -eq 0 ] || { echo "FAIL lintian found errors" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf --one-file-system "$work"' EXIT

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

root="$work/root"
mkdir "$root"
tar -C "$root" -xf "$root_tarball" || exit 1
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
cp "$cache/archives/"*.deb "$root/var/cache/apt/archives/" 2>/dev/null

# Inside the root, in a mount namespace of its own: /proc is mounted there
# for the packages' scripts, and goes away with the namespace.
in_root() {
  unshare --mount --propagation private -- sh -c \
    'mount -t proc proc "$0/proc" && exec chroot "$0" "$@"' "$root" "$@"
}

echo "apt-get install ./$(basename "$deb") in a fresh Debian 12 root"
if ! in_root sh -c "cd /tmp && apt-get update -q &&
    DEBIAN_FRONTEND=noninteractive apt-get install -q -y ./$(basename "$deb")" \
    </dev/null >"$work/apt.log" 2>&1; then
  tail -n 40 "$work/apt.log" >&2
  echo "FAIL apt-get install" >&2
  exit 1
fi
grep -E '^(Need to get|After this)' "$work/apt.log" | sed 's/^/  /'
cp -n "$root/var/cache/apt/archives/"*.deb "$cache/archives/" 2>/dev/null

# The headless table (tests/terminal/headless_test.sh) on the installed
# program: its folders are made under the root's /tmp, and the program runs
# inside the root, in the folder of the same name there.
cat >"$work/installed-vosperin" <<EOF
#!/bin/sh
exec chroot "$root" /usr/bin/env --chdir="\${PWD#"$root"}" vosperin "\$@"
EOF
chmod +x "$work/installed-vosperin"
here=$(cd "$(dirname "$0")" && pwd)
# The version the program prints: the package's, without epoch or revision.
version=$(dpkg-deb -f "$deb" Version)
version=${version#*:}
version=${version%-*}
TMPDIR="$root/tmp" VOSPERIN_PROJECT_VERSION=$version \
  bash "$here/../terminal/headless_test.sh" \
  "$work/installed-vosperin"
