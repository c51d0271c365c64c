#!/usr/bin/env bash
# Builds the page (make-site.sh) and serves it on 127.0.0.1, cross-origin isolated so that it
# runs on threads, until Ctrl+C; prints the address to open. The port is PORT, or 8000.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
scripts/web/make-site.sh
exec node scripts/web/static_server.mjs build/montecarlo-pi-web --port "${PORT:-8000}"
