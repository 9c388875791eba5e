#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-packages.sh" test

jobs=$(nproc)
cmake -S "$here" -B "$here/build" -G Ninja -DVOSPERIN_TESTS=ON
cmake --build "$here/build" -j "$jobs"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")
