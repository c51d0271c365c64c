#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, in a Wine prefix and an X display of the
# build tree's own, so that the tests neither touch the user's ~/.wine nor open windows on the
# user's screen. CMake makes this the test programs' emulator.
#
# Usage: run-under-wine.sh STATE_DIR PROGRAM [ARGUMENT...]
#
# The first call makes the prefix, STATE_DIR/96-dpi/prefix (about 10 s, once per build tree): a
# virtual desktop of 1024 x 768, so that windows get their frame, and the Marlett font of the
# title-bar buttons. The first call of a session also starts Xvfb and a wineserver with Wine's
# own services, cut off from the caller's output: a service started by a test would otherwise
# hold ctest's output pipe open and make every test wait for it. The session ends once no program
# has run in it for half a minute.
#
# MCPI_WINE_DPI=192 picks a second prefix, STATE_DIR/192-dpi/prefix, whose screen has 192 pixels
# per inch (the default is 96), with a session of its own.
set -euo pipefail

mkdir -p "$1"
state=$(cd "$1" && pwd) # Wine takes only an absolute prefix
shift
dpi=${MCPI_WINE_DPI:-96}
home=$state/$dpi-dpi
export WINEPREFIX=$home/prefix
export WINEDEBUG=-all # also the notice that the 32-bit half is missing
# No offer to install Wine's .NET and browser add-ons, and no menu entries on the user's desktop
# for the shortcuts an installer makes.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
idle_seconds=30

# Two locks: `lock`, held while one call checks, makes or ends the prefix and its session, and
# `users`, held shared by every call while its program runs, which the session's end waits for.
# No program started here keeps either, nor the caller's output: a wineserver, a service or Xvfb
# that kept a lock would lock out every later test for as long as it runs.
quietly() {
    "$@" </dev/null >/dev/null 2>&1 {lock}>&- {users}>&-
}

make_prefix() {
    # No display yet: nothing that making the prefix starts may open a window anywhere.
    local DISPLAY=
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    quietly wineboot -i
    quietly wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
    quietly wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f
    quietly wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
    # Marlett alone: with the rest of Wine's fonts comes a bitmap face of the window's font that
    # has no Cyrillic, where without them fontconfig finds one that has.
    ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/marlett.ttf"
    quietly wineserver -w
    touch "$home/prefix-made"
}

session_running() {
    # The display's socket goes with its server, where a dead Xvfb's process may linger unreaped.
    [[ -s $home/display ]] && [[ -S /tmp/.X11-unix/X$(cut -c2- "$home/display") ]] &&
        wineserver -k0 2>/dev/null # signal 0: is this prefix's wineserver up?
}

end_session() {
    quietly wineserver -k || true
    quietly wineserver -w
    # Only while that process is still an X server: once it has gone, its number may already
    # belong to some other process.
    local xvfb
    [[ -s $home/xvfb.pid ]] && xvfb=$(<"$home/xvfb.pid") &&
        [[ $(cat "/proc/$xvfb/comm" 2>/dev/null) == Xvfb ]] && kill "$xvfb" 2>/dev/null || true
    rm -f "$home/display" "$home/xvfb.pid"
}

start_session() {
    # What is left of a session whose display has gone, once no program runs in it any more.
    flock -x "$users"
    # On a loaded machine Xvfb or Wine's services now and then fail to come up at the first go.
    try_to_start_session || try_to_start_session || exit 1
    MCPI_WINE_END_WHEN_IDLE=1 setsid "${BASH_SOURCE[0]}" "$state" \
        </dev/null >/dev/null 2>&1 {lock}>&- {users}>&- &
}

try_to_start_session() {
    end_session
    # Xvfb writes the number of the display it found free once it is ready for clients.
    : >"$home/display-number"
    setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display-number" \
        </dev/null >/dev/null 2>&1 {lock}>&- {users}>&- &
    echo $! >"$home/xvfb.pid"
    for ((tries = 0; tries < 200; ++tries)); do
        [[ -s $home/display-number ]] && break
        sleep 0.05
    done
    local display
    if ! read -r display <"$home/display-number"; then
        end_session
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=:$display
    # The wineserver stays until the session ends, with the services the first program starts.
    if ! quietly wineserver -p || ! quietly wine cmd /c exit; then
        end_session
        echo "Wine did not start in $WINEPREFIX" >&2
        return 1
    fi
    echo "$DISPLAY" >"$home/display"
    touch "$home/last-use"
}

# The session's end: once no program has run for the idle time and none runs now.
end_when_idle() {
    while sleep 5; do
        flock "$lock"
        [[ -s $home/display ]] || exit 0 # another call has ended it
        if flock -n -x "$users" &&
            (($(date +%s) - $(stat -c %Y "$home/last-use") >= idle_seconds)); then
            end_session
            exit 0
        fi
        flock -u "$users"
        flock -u "$lock"
    done
}

mkdir -p "$home"
exec {lock}>"$home/lock" {users}>"$home/users"
if [[ -n ${MCPI_WINE_END_WHEN_IDLE-} ]]; then
    unset MCPI_WINE_END_WHEN_IDLE
    end_when_idle
fi
flock "$lock"
[[ -e $home/prefix-made ]] || make_prefix
session_running || start_session
DISPLAY=$(<"$home/display")
export DISPLAY
flock -s "$users"
flock -u "$lock"
status=0
# The program goes with this script when ctest stops it, at a time-out say, instead of living on
# and holding ctest's output open.
wine "$@" {lock}>&- {users}>&- &
program=$!
trap 'kill "$program" 2>/dev/null' HUP INT TERM
wait "$program" || status=$?
touch "$home/last-use"
exit "$status"
