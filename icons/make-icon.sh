#!/usr/bin/env bash
# Makes vosperin.ico, the Windows program's icon, from vosperin.svg: one
# image each at 16, 24, 32, 48 and 256 pixels (the last stored as PNG), with
# rsvg-convert (librsvg2-bin) and icotool (icoutils); and the same images as
# vosperin-SIZE.png, which the desktop module carries as its windows' icon.
# Run it after changing the drawing, and commit all the files.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../scripts/install-packages.sh" icon
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
images=()
for size in 16 24 32 48 256; do
  rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$here/vosperin.svg"
  cp "$work/$size.png" "$here/vosperin-$size.png"
  if [ "$size" -eq 256 ]; then
    images+=(-r "$work/$size.png")
  else
    images+=("$work/$size.png")
  fi
done
icotool -c -o "$here/vosperin.ico" "${images[@]}"
icotool -l "$here/vosperin.ico"
