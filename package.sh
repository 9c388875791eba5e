#!/usr/bin/env bash
# Builds what a user downloads or installs. Usage:
#   ./package.sh          the Debian packages (build-deb/vosperin_*.deb and
#                         build-deb/vosperin-desktop_*.deb)
#   ./package.sh windows  the Windows release archives (vosperin-*-win32.zip, -win64.zip)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
case "${1:-deb}" in
  deb) exec "$here/scripts/package-deb.sh" "${@:2}" ;;
  windows) exec "$here/scripts/package-windows.sh" "${@:2}" ;;
  *) echo "usage: $0 [deb|windows]" >&2; exit 2 ;;
esac
