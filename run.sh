#!/usr/bin/env bash
# Installs what is missing, builds Vosperin and runs it with the arguments
# given, for example:  ./run.sh /T=Hello LICENSE
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-packages.sh" run >&2
cmake -S "$here" -B "$here/build" -G Ninja -DVOSPERIN_TESTS=OFF >/dev/null
cmake --build "$here/build" --target vosperin >/dev/null
exec "$here/build/platform/linux/vosperin" "$@"
