#!/usr/bin/env bash
# The packages are reproducible: the program built twice from the same sources, in two folders,
# with SOURCE_DATE_EPOCH set as the packaging commands set it (the last commit's time), and each
# build packaged by CPack, every package (.deb, .zip, installer) is byte for byte the same. Each
# build makes only what the packages hold.
# Usage: reproducible_packages_test.sh PRESET SOURCE_DIR WORK_DIR TARGET...
set -euo pipefail
preset=$1 source=$2 work=$3
shift 3
targets=("$@")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work"
if [[ -z ${SOURCE_DATE_EPOCH-} ]]; then
    SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct) ||
        fail "SOURCE_DATE_EPOCH is unset and $source is no git clone to take it from"
fi
export SOURCE_DATE_EPOCH

kinds=(-name '*.deb' -o -name '*.zip' -o -name '*.exe')
for tree in first second; do
    cmake -S "$source" --preset "$preset" -B "$work/$tree" >"$work/$tree.log" 2>&1 ||
        fail "configuring the $tree build failed: $(tail -n 20 "$work/$tree.log")"
    cmake --build "$work/$tree" --target "${targets[@]}" >>"$work/$tree.log" 2>&1 ||
        fail "the $tree build failed: $(tail -n 20 "$work/$tree.log")"
    cpack --config "$work/$tree/CPackConfig.cmake" -B "$work/$tree/packages" >>"$work/$tree.log" 2>&1 ||
        fail "cpack failed in the $tree build: $(tail -n 20 "$work/$tree.log")"
    (cd "$work/$tree/packages" && find . -maxdepth 1 -type f \( "${kinds[@]}" \) | sort) >"$work/$tree.list"
done

[[ -s $work/first.list ]] || fail "cpack made no package"
cmp -s "$work/first.list" "$work/second.list" || fail "the two builds made different packages"
while read -r package; do
    cmp "$work/first/packages/$package" "$work/second/packages/$package" ||
        fail "${package#./} differs between the builds"
    echo "${package#./} is the same from both builds"
done <"$work/first.list"
