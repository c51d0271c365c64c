#!/usr/bin/env bash
# The Windows packages under Wine. CPack makes the NSIS installer and the portable ZIP.
# - The installer is 64-bit and shows the program's icon; it and the program carry complete
#   version information, with the publisher, and the program's description is its name.
# - The ZIP holds the program, its licence and a README.txt, the text files with CR LF line ends,
#   as the installed folder has them too; the program needs no DLL that Windows itself lacks,
#   and opens its window from where the ZIP was unpacked.
# - Gone through page by page, the installer is titled with the version, shows no branding of
#   the tool that made it, and its Finish page's ticked "Run montecarlo-pi" starts the program.
# - Run silently over that, it installs the program in the 64-bit Program Files with an
#   uninstaller, a Start-menu shortcut and an Apps & Features entry that names its version,
#   publisher, size and icon; started through that shortcut, the program opens its window.
# - Gone through page by page while the program runs, the installer and the uninstaller ask to
#   close it in a box that stays in front of the program's window, even after a click on that
#   window, close it and go on.
# - Run again silently while the program runs, the installer closes it and installs; the
#   uninstaller, page by page or silently while the program runs, closes it and takes away every
#   file, shortcut and registry key the installer made.
# Usage: windows_packages_test.sh BUILD_DIR TOOLS_DIR WORK_DIR RUN_UNDER_WINE STATE_DIR
set -euo pipefail
build=$1 tools=$2 work=$3
shift 3
wine=("$@")
prefix=$2/96-dpi/prefix
source_dir=$(dirname "${BASH_SOURCE[0]}")/../..
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$work"
mkdir -p "$work"

installed=$prefix/drive_c/Program\ Files/montecarlo-pi
menu=$prefix/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/montecarlo-pi
uninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\montecarlo-pi'
vendorKey='HKLM\Software\The montecarlo-pi developers'
# What the installer made that is still there; the uninstaller removes the Start-menu folder last.
leftovers() {
    [[ ! -e $installed ]] || echo "Program Files\\montecarlo-pi" $(cd "$installed" && find . -mindepth 1)
    [[ ! -e $menu ]] || echo "the Start-menu folder"
    for key in "$uninstallKey" "$vendorKey"; do
        ! "${wine[@]}" reg query "$key" >/dev/null 2>&1 || echo "$key"
    done
}
# Uninstalls silently, and waits for the uninstaller's copy of itself, which removes the files.
uninstall() {
    "${wine[@]}" "C:\\Program Files\\montecarlo-pi\\Uninstall.exe" /S || fail "the silent uninstall failed"
    for ((tries = 0; tries < 100; ++tries)); do
        left=$(leftovers)
        [[ -z $left ]] && return
        sleep 0.3
    done
    fail "the uninstaller left $left"
}
# What a run stopped on its way left installed goes first.
[[ ! -e $installed/Uninstall.exe ]] || uninstall

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
    fail "cpack failed: $(cat "$work/cpack.log")"
installers=("$work"/montecarlo-pi-*-win64.exe)
archives=("$work"/montecarlo-pi-*-win64.zip)
[[ -f ${installers[0]} && -f ${archives[0]} ]] || fail "cpack made no installer or no ZIP"
installer=${installers[0]} archive=${archives[0]}
[[ $installer == */montecarlo-pi-$version-win64.exe ]] || fail "no version $version in $installer"
# CPack's installer is 32-bit by default, which a 64-bit-only Windows cannot start.
x86_64-w64-mingw32-objdump -f "$installer" | grep -q 'file format pei-x86-64' ||
    fail "the installer is not a 64-bit program"

# The ZIP: the program, its licence and the README under one folder named after the package.
top=$(basename "$archive" .zip)
(cd "$work" && cmake -E tar xf "$archive")
for file in bin/montecarlo-pi.exe LICENSE.txt README.txt; do
    [[ -f $work/$top/$file ]] || fail "the ZIP holds no $top/$file"
done
# Every text file shipped has Windows' line ends, CR LF, in every line.
crlf_throughout() {
    local file
    while IFS= read -r -d '' file; do
        # grep -I passes over binary files, which hold no lines.
        if grep -Iq . "$file" && grep -q $'[^\r]$\|^$' "$file"; then
            echo "$file"
        fi
    done < <(find "$1" -type f -print0)
}
lf=$(crlf_throughout "$work/$top")
[[ -z $lf ]] || fail "the ZIP holds lines without CR LF in ${lf//$work\//}"
sed 's/$/\r/' "$source_dir/LICENSE" | cmp -s - "$work/$top/LICENSE.txt" ||
    fail "LICENSE.txt is not the project's LICENSE"
readme=$work/$top/README.txt
# What the program does, how to start it, and the licence.
for words in "montecarlo-pi $version" "estimates pi" 'open bin\montecarlo-pi.exe' \
    "Start menu" "MIT License" "LICENSE.txt"; do
    grep -qF "$words" "$readme" || fail "README.txt does not say \"$words\""
done
# Every DLL the program imports is one of Windows' own, which Wine's system folder holds too.
program=$work/$top/bin/montecarlo-pi.exe
dlls=$(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p')
[[ -n $dlls ]] || fail "objdump found no imports in the program"
for dll in $dlls; do
    [[ -e $prefix/drive_c/windows/system32/${dll,,} ]] || fail "the program needs $dll beside it"
done

# The installer's file: the program's icon in all its sizes, and version information that names
# the program, its version and what the file is.
"${wine[@]}" "$tools/file_version.exe" "$installer" >"$work/installer-version.txt" ||
    fail "the installer has no version information"
"${wine[@]}" "$tools/file_version.exe" "$program" >"$work/program-version.txt"
property() { sed -n "s/^$1=//p" "$2" | tr -d '\r'; }
[[ -n $(property IconSizes "$work/installer-version.txt") &&
    $(property IconSizes "$work/installer-version.txt") == $(property IconSizes "$work/program-version.txt") ]] ||
    fail "the installer's icon is not the program's: $(cat "$work/installer-version.txt")"
copyright="Copyright (c) $(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")"
common=("ProductName=montecarlo-pi" "ProductVersion=$version" "FileVersion=$version"
    "CompanyName=The montecarlo-pi developers" "LegalCopyright=$copyright")
# And the program's: the task manager lists it by its description.
for file in installer program; do
    description="montecarlo-pi $version Setup"
    [[ $file == installer ]] || description=montecarlo-pi
    for expected in "${common[@]}" "FileDescription=$description"; do
        [[ $(property "${expected%%=*}" "$work/$file-version.txt") == "${expected#*=}" ]] ||
            fail "the $file's version information has no $expected: $(cat "$work/$file-version.txt")"
    done
done

# Started from where the ZIP was unpacked, the program opens its window, and closes with it.
opens_its_window() {
    "${wine[@]}" "$@" &
    local program=$!
    "${wine[@]}" "$tools/close_form.exe" TForm1 Form1 30 || {
        kill "$program" 2>/dev/null
        return 1
    }
    wait "$program"
}
opens_its_window "$program" || fail "the unpacked program opened no window"

# Goes through the pages of the installer or uninstaller that "$@" starts, with the window title
# $2, every default taken and every message box answered by its default button; what the pages
# tool saw goes to $work/$1.txt.
through_pages() {
    local name=$1 title=$2
    shift 2
    "${wine[@]}" "$@" &
    local setup=$!
    "${wine[@]}" "$tools/installer_pages.exe" "$title" 90 >"$work/$name.txt" ||
        fail "the pages of $name: $(cat "$work/$name.txt")"
    wait "$setup" || fail "$name, gone through page by page, failed"
}
# The question whether to close the running program, as the pages tool found it in $work/$1.txt:
# on top of every other window, and still in front of the program's window after a click on that.
prompt_in_sight() {
    local prompt
    prompt=$(tr -d '\r' <"$work/$1.txt" | grep '^Box: .* text=montecarlo-pi is running') ||
        fail "$1 did not ask to close the running program: $(cat "$work/$1.txt")"
    [[ $prompt == "Box: topmost=1 in-front=1 owner=$2 "* ]] ||
        fail "the question of $1 may be lost behind the program's window: $prompt"
}

# Page by page, every default taken: the Finish page's ticked check box starts the program.
through_pages pages "montecarlo-pi $version Setup" "$installer"
branding=$(property Branding "$work/pages.txt")
[[ -z ${branding// /} ]] || fail "the installer is branded \"$branding\""
[[ $(property Run "$work/pages.txt") == "Run montecarlo-pi" && $(property Ticked "$work/pages.txt") == 1 ]] ||
    fail "the Finish page has no ticked \"Run montecarlo-pi\": $(cat "$work/pages.txt")"
"${wine[@]}" "$tools/close_form.exe" TForm1 Form1 30 --leave-open >/dev/null ||
    fail "the Finish page started no program"

# Page by page again, while that program runs: before its window opens the installer asks to
# close the program, in a box that nothing owns; OK closes it, and the installer's own question,
# whether to uninstall the old version, gets its default, yes. And the Finish page starts the
# program anew.
through_pages pages-over "montecarlo-pi $version Setup" "$installer"
prompt_in_sight pages-over -
[[ $(property Ticked "$work/pages-over.txt") == 1 ]] ||
    fail "the installer over the running program reached no Finish page: $(cat "$work/pages-over.txt")"
"${wine[@]}" "$tools/close_form.exe" TForm1 Form1 30 >/dev/null ||
    fail "the Finish page started no program"

# Silently, over the copy installed above, into the 64-bit Program Files.
"${wine[@]}" "$installer" /S || fail "the silent install failed"
for file in bin/montecarlo-pi.exe LICENSE.txt README.txt Uninstall.exe; do
    [[ -f $installed/$file ]] || fail "the installer put no $file in Program Files\\montecarlo-pi"
done
lf=$(crlf_throughout "$installed")
[[ -z $lf ]] || fail "the installer wrote lines without CR LF in ${lf//$installed\//}"
[[ -f $menu/montecarlo-pi.lnk ]] || fail "the installer made no Start-menu shortcut"

# The Apps & Features entry, as the registry reads it back.
"${wine[@]}" reg query "$uninstallKey" >"$work/entry.txt" || fail "no uninstall entry in the registry"
value() { tr -d '\r' <"$work/entry.txt" | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
for expected in "DisplayName=montecarlo-pi" "DisplayVersion=$version" \
    "Publisher=The montecarlo-pi developers" \
    'DisplayIcon=C:\Program Files\montecarlo-pi\bin\montecarlo-pi.exe'; do
    [[ $(value "${expected%%=*}") == "${expected#*=}" ]] ||
        fail "the uninstall entry has no $expected: $(cat "$work/entry.txt")"
done
# The project names no web page, so the entry names none.
[[ -z $(value URLInfoAbout) ]] || fail "the uninstall entry names a web page: $(value URLInfoAbout)"
# The size in KiB, a DWORD, of what is in the folder, each file's rounded to a whole KiB.
size=$(value EstimatedSize)
[[ $size == 0x* ]] || fail "the uninstall entry gives no size: $(cat "$work/entry.txt")"
bytes=$(($(find "$installed" -type f -printf '%s+') 0))
files=$(find "$installed" -type f | wc -l)
((size * 1024 > bytes - 1024 * files && size * 1024 < bytes + 1024 * files)) ||
    fail "the uninstall entry gives $((size)) KiB for $bytes bytes"

# Started through its shortcut, as from the Start menu, the installed program does the same.
shortcut='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\montecarlo-pi\montecarlo-pi.lnk'
opens_its_window start /wait "$shortcut" || fail "the installed program opened no window"

# The installed program, started and left open with its window up.
start_installed_program() {
    "${wine[@]}" 'C:\Program Files\montecarlo-pi\bin\montecarlo-pi.exe' &
    running=$!
    "${wine[@]}" "$tools/close_form.exe" TForm1 Form1 30 --leave-open >/dev/null ||
        fail "the installed program opened no window"
}
# Whether the program started above has ended, within 30 s, as a closed program does, with 0.
program_was_closed() {
    for ((tries = 0; tries < 300; ++tries)); do
        if ! kill -0 "$running" 2>/dev/null; then
            wait "$running"
            return
        fi
        sleep 0.1
    done
    return 1
}

# Installed over while it runs: the installer closes the program, and its files are new.
start_installed_program
touch "$work/before-reinstall"
"${wine[@]}" "$installer" /S || fail "the silent install over the running program failed"
program_was_closed || fail "the installer left the running program open"
[[ $installed/bin/montecarlo-pi.exe -nt $work/before-reinstall ]] ||
    fail "the installer did not write the program anew over the running copy"

# Uninstalled page by page while it runs: the uninstaller asks to close the program from its own
# window, which owns the question; OK closes the program, and the uninstaller removes the rest.
start_installed_program
through_pages unpages "montecarlo-pi $version Uninstall" 'C:\Program Files\montecarlo-pi\Uninstall.exe'
prompt_in_sight unpages "montecarlo-pi $version Uninstall"
program_was_closed || fail "the uninstaller left the running program open"
[[ $(property Closed "$work/unpages.txt") == 1 ]] || fail "the uninstaller's window did not close"
for ((tries = 0; tries < 100; ++tries)); do
    left=$(leftovers)
    [[ -z $left ]] && break
    sleep 0.3
done
[[ -z $left ]] || fail "the uninstaller, gone through page by page, left $left"

# Uninstalled silently while it runs: the uninstaller closes the program, copies itself away and
# returns at once; the copy removes the rest.
"${wine[@]}" "$installer" /S || fail "the silent install after the uninstall failed"
start_installed_program
uninstall
program_was_closed || fail "the uninstaller left the running program open"
