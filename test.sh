#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is in clang-format's layout, then builds
# and tests the program five ways: the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, short libFuzzer runs of the text and run fuzz targets, the
# standard-C++ half cross-built for aarch64 and tested under qemu, the release build with its
# full suite (valgrind entries included), and the Windows build cross-built with mingw-w64 and
# tested under Wine, its installer included. Every build treats a warning in our code as an
# error. Any failure stops with non-zero.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/ensure-packages.sh
scripts/check-format.sh
# Each suite runs its tests side by side, one per core.
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
cmake --workflow --preset asan
cmake --workflow --preset fuzz
cmake --workflow --preset aarch64
cmake --workflow --preset release
cmake --workflow --preset windows
