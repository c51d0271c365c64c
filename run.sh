#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the program; when the build is
# already up to date, starts it at once. "./run.sh web" builds the web page instead and serves it
# on 127.0.0.1, printing its address.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# ./run.sh web: the program as a web page, built and served on this machine, which needs only
# the few packages of the page.
if [[ ${1:-} == web ]]; then
    scripts/ensure-packages.sh web
    exec scripts/web/serve.sh
fi

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    cat >&2 <<'MSG'
montecarlo-pi is a desktop program and there is no display here (neither DISPLAY nor
WAYLAND_DISPLAY is set). Run it from a desktop session, over "ssh -X", or inside a
virtual X server:  xvfb-run -a ./run.sh
MSG
    exit 1
fi

build=build/release
program=$build/src/app/montecarlo-pi
# Ninja's dry run looks at every file the build reads, the CMake files included, in a few
# hundredths of a second: nothing to do means nothing changed since the last build.
if [[ -x $program && -f $build/build.ninja ]] && command -v ninja >/dev/null &&
    ninja -C "$build" -n 2>/dev/null | grep -qx 'ninja: no work to do.'; then
    exec "$program"
fi

scripts/ensure-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec "$program"
