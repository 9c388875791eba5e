#!/usr/bin/env bash
# Checks a Windows program's header: PE32 for Intel 386 or PE32+ for x86-64,
# the GUI subsystem, and only the system's own DLLs imported, so that the
# program runs with no DLL beside it.
#   check-pe.sh OBJDUMP PROGRAM.exe i386|x86-64
set -euo pipefail
export LC_ALL=C  # objdump speaks the locale's language otherwise.
objdump=$1 program=$2 machine=$3
case $machine in
  i386) format='pei-i386' magic='010b' ;;    # PE32
  x86-64) format='pei-x86-64' magic='020b' ;; # PE32+
  *) echo "unknown machine $machine" >&2; exit 2 ;;
esac
# The runtime DLLs a Windows installation has; the mingw runtimes
# (libstdc++, libgcc, libwinpthread) must not be among the imports.
system_dlls='^(kernel32|user32|gdi32|msvcrt|advapi32|ntdll)\.dll$'

headers=$("$objdump" -p "$program")
status=0
grep -q "file format $format\$" <<<"$headers" ||
  { echo "not $format: $(grep -m1 'file format' <<<"$headers")"; status=1; }
grep -Eq "^Magic[[:space:]]+$magic" <<<"$headers" ||
  { echo "magic is not $magic: $(grep -m1 '^Magic' <<<"$headers")"; status=1; }
grep -Eq '^Subsystem[[:space:]]+00000002' <<<"$headers" ||
  { echo "not the GUI subsystem: $(grep -m1 '^Subsystem' <<<"$headers")"; status=1; }
while read -r dll; do
  if grep -Eqi "$system_dlls" <<<"$dll"; then
    echo "imports $dll"
  else
    echo "imports $dll: not a system DLL"
    status=1
  fi
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
[ "$status" -eq 0 ] && echo "$program: $format, GUI subsystem"
exit "$status"
