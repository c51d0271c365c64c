#!/usr/bin/env bash
# Builds the page for one thread and for threads (the programs of the web and web-threads
# presets) and puts both in one folder of static files, build/montecarlo-pi-web/: the page, its
# scripts, style sheet and fonts with the one-thread program beside them (one script, which runs
# from the disk too), the threaded program in threads/, its manifest and icons, and its service
# worker over the whole folder. The page runs the threaded one where the page and its workers have
# shared memory (cross-origin isolated, by its server or by its service worker), and the other
# everywhere else, the disk included. With --zip it also packs the folder as
# build/montecarlo-pi-web.zip.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

for preset in web web-threads; do
    # Configured each time: a tree left by another backend's configuration takes the preset's again.
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target montecarlo-pi
done

site=build/montecarlo-pi-web
single=build/web/src/app
threaded=build/web-threads/src/app
rm -rf "$site" "$site.zip"
mkdir -p "$site/threads"
cp -r "$single"/{montecarlo-pi.html,montecarlo-pi.held.js,script,window.css,fonts} "$site/"
cp -r "$single"/{icons,montecarlo-pi.webmanifest} "$site/"
cp "$threaded"/montecarlo-pi.{js,wasm,worker.js} "$site/threads/"
cp packaging/web/HOSTING.txt "$site/"
# The one-thread build's page names no threaded program; this folder has one.
sed -i 's|data-threaded-program=""|data-threaded-program="threads/montecarlo-pi.js"|' \
    "$site/montecarlo-pi.html"
grep -q 'data-threaded-program="threads/montecarlo-pi.js"' "$site/montecarlo-pi.html"
# The service worker keeps this folder's files, both programs among them, as they are now; its
# version follows from their contents.
cmake -DFOLDER="$site" -DTEMPLATE=src/platform/widgets/web/page/service_worker.js.in \
    -DTHREADED=true -P src/platform/widgets/web/make_service_worker.cmake

if [[ ${1:-} == --zip ]]; then
    (cd build && cmake -E tar cf montecarlo-pi-web.zip --format=zip montecarlo-pi-web)
    echo "The page's static files: $site.zip"
fi
