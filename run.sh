#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    cat >&2 <<'MSG'
montecarlo-pi is a desktop program and there is no display here (neither DISPLAY nor
WAYLAND_DISPLAY is set). Run it from a desktop session, over "ssh -X", or inside a
virtual X server:  xvfb-run -a ./run.sh
MSG
    exit 1
fi

scripts/ensure-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/src/app/montecarlo-pi
