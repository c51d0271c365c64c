#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is in clang-format's layout, then builds
# and tests the program: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# short libFuzzer runs of the text and run fuzz targets, the standard-C++ half cross-built for
# four other machines and tested under qemu, the same half with our own 128-bit integer class in
# place of the compiler's, the release build with its full suite (valgrind entries included), the
# Windows build cross-built with mingw-w64 and tested under Wine, its installer included, and the
# WebAssembly build, for one thread and with threads: its standard-C++ half tested under node, and
# the page tested in browser engines, headless Chromium among them.
# Every build treats a warning in our code as an error. Any failure stops with non-zero.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/ensure-packages.sh
# The Windows tests' Wine sessions end with this script, even when it stops before their own end.
trap '[[ ! -d build/windows/wine ]] ||
    tests/support/wine/run-under-wine.sh build/windows/wine --end-sessions' EXIT
scripts/check-format.sh
# Each suite runs its tests side by side, one per core.
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
cmake --workflow --preset asan
cmake --workflow --preset fuzz
# 64-bit and 32-bit Arm, 32-bit x86 and big-endian s390x, then the 128-bit class on this machine.
for preset in aarch64 armhf i686 s390x portable-uint128; do
    cmake --workflow --preset "$preset"
done
cmake --workflow --preset release
cmake --workflow --preset windows
# WebAssembly, for one thread and with threads.
for preset in web web-threads; do
    cmake --workflow --preset "$preset"
done
