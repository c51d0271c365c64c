#!/usr/bin/env bash
# Installs what is missing, then builds and tests the program three ways: the whole suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, short libFuzzer runs of the text and run
# fuzz targets, and the release build with its full suite (valgrind entry included). The release
# run comes last so that its ctest summary closes the output; any failure stops with non-zero.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/ensure-packages.sh
# Each suite runs its tests side by side, one per core.
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
cmake --workflow --preset asan
cmake --workflow --preset fuzz
cmake --workflow --preset release
