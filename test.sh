#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-packages.sh" test

jobs=$(nproc)
cmake -S "$here" -B "$here/build" -G Ninja -DVOSPERIN_TESTS=ON
cmake --build "$here/build" -j "$jobs"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")

# Sanitizers: the core and Linux unit tests and the bad-input table (tests/
# badinput) once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; any report fails the run.
asan="$here/build-asan"
cmake -S "$here" -B "$asan" -G Ninja -DVOSPERIN_TESTS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build "$asan" -j "$jobs" \
  --target vosperin_core_tests vosperin_linux_tests vosperin
"$asan/vosperin_core_tests"
"$asan/platform/linux/vosperin_linux_tests"
bash "$here/tests/badinput/badinput.sh" "$asan/platform/linux/vosperin"

# Fuzzing: each libFuzzer target (fuzz/) runs for 25 seconds from its seeds
# in fuzz/corpus/, with the sanitizers on (clang).
fuzz="$here/build-fuzz"
cmake -S "$here" -B "$fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DVOSPERIN_TESTS=OFF -DVOSPERIN_FUZZ=ON
cmake --build "$fuzz" -j "$jobs" --target vosperin_fuzzers
ctest --test-dir "$fuzz/fuzz" --output-on-failure -j "$jobs"
