#!/usr/bin/env bash
# Installs whatever in scripts/packages.txt and scripts/packages-web.txt is missing, or with "web"
# only what the web page needs (packages-web.txt); touches apt only when something is.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

case ${1:-} in
    '') lists=("$here/packages.txt" "$here/packages-web.txt") ;;
    web) lists=("$here/packages-web.txt") ;;
    *) echo "usage: $0 [web]" >&2; exit 2 ;;
esac
mapfile -t wanted < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "${lists[@]}" | sort -u)
missing=()
for line in "${wanted[@]}"; do
    read -r pkg command _ <<<"$line"
    [[ -n ${command:-} ]] && command -v "$command" >/dev/null && continue
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$pkg")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
((EUID == 0)) || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq "${missing[@]}"
