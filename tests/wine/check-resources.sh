#!/usr/bin/env bash
# Reads a Windows program's resources without running it (wrestool and
# icotool from icoutils), so that the 32-bit program is checked as well:
# the manifest, the version information and the icon group.
#   check-resources.sh PROGRAM.exe VERSION
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
export LC_ALL=C
program=$1 version=$2
status=0
fail() { echo "$program: $*"; status=1; }

# The manifest, resource 1 of type RT_MANIFEST (24), which the loader reads
# when the process starts.
manifest=$(wrestool -x --raw -t 24 -n 1 "$program" | tr -s ' \r\n\t' ' ' || true)
[ -n "$manifest" ] || fail "no manifest (RT_MANIFEST 1)"
IFS=. read -r major minor patch tweak <<<"$version"
wanted="$major.${minor:-0}.${patch:-0}.${tweak:-0}"
# Each row: what the manifest must say, as a regular expression on its
# text with the white space squeezed.
manifest_rows=(
  # The program's own identity: Windows refuses to start a program whose
  # manifest version is not four numbers.
  "<assemblyIdentity type=\"win32\" name=\"Vosperin\" version=\"${wanted//./\\.}\"/>"
  # Common Controls 6: buttons in the system's visual style.
  'name="Microsoft.Windows.Common-Controls" version="6\.0\.0\.0"'
  # Drawn at each screen's scale: per monitor version 2, then version 1.
  '<dpiAwareness [^>]*>PerMonitorV2, PerMonitor</dpiAwareness>'
  # Before Windows 10: per monitor on 8.1, system scale on 7 and 8.
  '<dpiAware [^>]*>true/pm</dpiAware>'
  # No elevation prompt.
  '<requestedExecutionLevel level="asInvoker"'
  # Windows 10 and 11, 8.1, 8 and 7.
  '<supportedOS Id="\{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a\}"/>'
  '<supportedOS Id="\{1f676c76-80e1-4239-95bb-83d0f6d0da78\}"/>'
  '<supportedOS Id="\{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38\}"/>'
  '<supportedOS Id="\{35138b9a-5d96-4fbd-8e2d-a2440225f93a\}"/>'
)
for row in "${manifest_rows[@]}"; do
  grep -Eq -- "$row" <<<"$manifest" || fail "manifest lacks $row"
done
# The ANSI code page stays the system's.
grep -q '<activeCodePage' <<<"$manifest" && fail "manifest sets activeCodePage"

# The version information: the strings Explorer shows, and the binary
# version installers compare. The strings are UTF-16: each name is followed
# by its value.
version_resource=$(wrestool -x --raw -t 16 -n 1 "$program" | od -An -v -tx1 | tr -d ' \n' || true)
[ -n "$version_resource" ] || fail "no version information (RT_VERSION 1)"
strings=$(wrestool -x --raw -t 16 -n 1 "$program" | strings -el -n 1 || true)
value_of() { { grep -A1 -x -- "$1" <<<"$strings" || true; } | sed -n 2p; }
version_rows=(
  "FileVersion=$version"
  "ProductVersion=$version"
  "ProductName=Vosperin"
  "OriginalFilename=vosperin.exe"
  "FileDescription=Vosperin: shows a text file in a message box"
  "LegalCopyright=Copyright (c) 2026 The Vosperin developers"
)
for row in "${version_rows[@]}"; do
  seen=$(value_of "${row%%=*}")
  [ "$seen" == "${row#*=}" ] || fail "${row%%=*} is '$seen', not '${row#*=}'"
done
# VS_FIXEDFILEINFO follows its signature 0xFEEF04BD: the structure's
# version, then the file version as two DWORDs (major.minor, patch.tweak).
fixed=${version_resource#*bd04effe}
dword() { local h=${fixed:$1:8}; echo $((16#${h:6:2}${h:4:2}${h:2:2}${h:0:2})); }
if [ "${#fixed}" -ge 24 ]; then
  file_ms=$(dword 8) file_ls=$(dword 16)
  binary="$((file_ms >> 16)).$((file_ms & 65535)).$((file_ls >> 16)).$((file_ls & 65535))"
  [ "$binary" == "$wanted" ] || fail "binary file version is $binary, not $wanted"
else
  fail "no binary file version"
fi

# The icon group Explorer shows: one image at each size.
make_work
icon="$work/icon"
wrestool -x -t 14 -n 1 -o "$icon" "$program" || true
icon_sizes=$(icotool -l "$icon" 2>/dev/null |
  sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' | tr '\n' ' ')
[ "$icon_sizes" == "16x16 24x24 32x32 48x48 256x256 " ] ||
  fail "icon group 1 has '$icon_sizes', not 16, 24, 32, 48 and 256 pixels"

[ "$status" -eq 0 ] && echo "$program: manifest, version $version, icon"
exit "$status"
