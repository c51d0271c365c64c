#!/usr/bin/env bash
# Installing the program: cmake --install puts the executable, the desktop entry, the icon and the
# AppStream metainfo in their standard places, under one application id; the desktop entry and
# the metainfo pass their validators; and CPack's .deb holds the same files under /usr.
# Usage: install_test.sh BUILD_DIR APPLICATION_ID WORK_DIR
set -euo pipefail
build=$1 id=$2 work=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work"

files=(
    bin/montecarlo-pi
    "share/applications/$id.desktop"
    "share/icons/hicolor/scalable/apps/$id.svg"
    "share/metainfo/$id.metainfo.xml"
)
cmake --install "$build" --prefix "$work/root/usr" >/dev/null
for file in "${files[@]}"; do
    [[ -f $work/root/usr/$file ]] || fail "cmake --install did not install $file"
done

entry=$work/root/usr/share/applications/$id.desktop
metainfo=$work/root/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=montecarlo-pi" "$entry" || fail "the desktop entry does not start montecarlo-pi"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
debs=("$work"/package/*.deb)
[[ -f ${debs[0]} ]] || fail "CPack made no .deb"
listing=$(dpkg-deb --contents "${debs[0]}")
for file in "${files[@]}"; do
    grep -q " \./usr/$file\$" <<<"$listing" || fail "the .deb lacks /usr/$file"
done
[[ $(dpkg-deb --field "${debs[0]}" Package) == montecarlo-pi ]] || fail "the .deb is not named montecarlo-pi"
echo "PASS: installed tree and ${debs[0]##*/}"
