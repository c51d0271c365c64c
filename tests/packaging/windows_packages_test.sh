#!/usr/bin/env bash
# The Windows packages under Wine. CPack makes the NSIS installer and the portable ZIP; the ZIP
# holds the program and its licence, and the program needs no DLL that Windows itself lacks. The
# installer, run silently, puts the program in the 64-bit Program Files with an uninstaller and a
# Start-menu shortcut; started through that shortcut, the program opens its window; and the
# silent uninstaller takes away every file, shortcut and registry key the installer made.
# Usage: windows_packages_test.sh BUILD_DIR CLOSE_FORM WORK_DIR RUN_UNDER_WINE STATE_DIR
set -euo pipefail
build=$1 close_form=$2 work=$3
shift 3
wine=("$@")
prefix=$2/96-dpi/prefix

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work"

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
    fail "cpack failed: $(cat "$work/cpack.log")"
installers=("$work"/montecarlo-pi-*-win64.exe)
archives=("$work"/montecarlo-pi-*-win64.zip)
[[ -f ${installers[0]} && -f ${archives[0]} ]] || fail "cpack made no installer or no ZIP"
installer=${installers[0]} archive=${archives[0]}
# CPack's installer is 32-bit by default, which a 64-bit-only Windows cannot start.
x86_64-w64-mingw32-objdump -f "$installer" | grep -q 'file format pei-x86-64' ||
    fail "the installer is not a 64-bit program"

# The ZIP: the program and its licence under one folder named after the package.
top=$(basename "$archive" .zip)
(cd "$work" && cmake -E tar xf "$archive")
for file in bin/montecarlo-pi.exe LICENSE.txt; do
    [[ -f $work/$top/$file ]] || fail "the ZIP holds no $top/$file"
done
cmp -s "$work/$top/LICENSE.txt" "$(dirname "${BASH_SOURCE[0]}")/../../LICENSE" ||
    fail "LICENSE.txt is not the project's LICENSE"
# Every DLL the program imports is one of Windows' own, which Wine's system folder holds too.
dlls=$(x86_64-w64-mingw32-objdump -p "$work/$top/bin/montecarlo-pi.exe" | sed -n 's/^\s*DLL Name: //p')
[[ -n $dlls ]] || fail "objdump found no imports in the program"
for dll in $dlls; do
    [[ -e $prefix/drive_c/windows/system32/${dll,,} ]] || fail "the program needs $dll beside it"
done

# Started from where the ZIP was unpacked, the program opens its window, and closes with it.
opens_its_window() {
    "${wine[@]}" "$@" &
    local program=$!
    "${wine[@]}" "$close_form" TForm1 Form1 30 || {
        kill "$program" 2>/dev/null
        return 1
    }
    wait "$program"
}
opens_its_window "$work/$top/bin/montecarlo-pi.exe" || fail "the unpacked program opened no window"

# The installer, silently, into the 64-bit Program Files.
installed=$prefix/drive_c/Program\ Files/montecarlo-pi
menu=$prefix/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/montecarlo-pi
uninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\montecarlo-pi'
vendorKey='HKLM\Software\montecarlo-pi'
"${wine[@]}" "$installer" /S || fail "the silent install failed"
for file in bin/montecarlo-pi.exe LICENSE.txt Uninstall.exe; do
    [[ -f $installed/$file ]] || fail "the installer put no $file in Program Files\\montecarlo-pi"
done
[[ -f $menu/montecarlo-pi.lnk ]] || fail "the installer made no Start-menu shortcut"
"${wine[@]}" reg query "$uninstallKey" >/dev/null || fail "no uninstall entry in the registry"

# Started through its shortcut, as from the Start menu, the installed program does the same.
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\montecarlo-pi\montecarlo-pi.lnk'
opens_its_window start /wait "$shortcut" || fail "the installed program opened no window"

# The uninstaller copies itself away and returns at once; the copy removes the rest, the
# Start-menu folder last.
leftovers() {
    [[ ! -e $installed ]] || echo "Program Files\\montecarlo-pi" $(cd "$installed" && find . -mindepth 1)
    [[ ! -e $menu ]] || echo "the Start-menu folder"
    for key in "$uninstallKey" "$vendorKey"; do
        ! "${wine[@]}" reg query "$key" >/dev/null 2>&1 || echo "$key"
    done
}
"${wine[@]}" "C:\\Program Files\\montecarlo-pi\\Uninstall.exe" /S || fail "the silent uninstall failed"
for ((tries = 0; tries < 100; ++tries)); do
    left=$(leftovers)
    [[ -z $left ]] && exit 0
    sleep 0.3
done
fail "the uninstaller left $left"
