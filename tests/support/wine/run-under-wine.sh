#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine, in a Wine prefix and an X display of the
# build tree's own, so that the tests neither touch the user's ~/.wine nor open windows on the
# user's screen. CMake makes this the test programs' emulator.
#
# Usage: run-under-wine.sh STATE_DIR PROGRAM [ARGUMENT...]
#        run-under-wine.sh STATE_DIR --end-sessions
#
# The first call makes the prefix, STATE_DIR/96-dpi/prefix (about 10 s, once per build tree): a
# virtual desktop of 1024 x 768, so that windows get their frame, and the Marlett font of the
# title-bar buttons. The first call of a session also starts Xvfb, a wineserver with Wine's own
# services, and Wine's desktop process, all cut off from the caller's output: one of them started
# by a test would otherwise hold ctest's output pipe open and make every test wait for it. What
# they say goes to STATE_DIR/96-dpi/session.log, whose end is printed when a session does not
# come up. The session ends once no program has run in it for half a minute, or at once with
# --end-sessions, which waits for the programs that run, ends every session of STATE_DIR and
# fails if any of its X servers or Wine processes outlives it.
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
# that kept a lock would lock out every later test for as long as it runs. What they say goes to
# the session's log instead.
logged() {
    echo "$(date -u +%T) $*" >>"$log"
    "$@" </dev/null >>"$log" 2>&1 {lock}>&- {users}>&-
}

make_prefix() {
    # No display yet: nothing that making the prefix starts may open a window anywhere.
    local DISPLAY=
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    logged wineboot -i
    logged wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
    logged wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f
    logged wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
    # Marlett alone: with the rest of Wine's fonts comes a bitmap face of the window's font that
    # has no Cyrillic, where without them fontconfig finds one that has.
    ln -sf /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/marlett.ttf"
    logged wineserver -w
    touch "$home/prefix-made"
}

# Whether the recorded process is still the session's Xvfb. A killed one leaves its socket file
# behind, and may linger as an unreaped zombie, whose executable no longer reads; once it has
# gone, its number may belong to any other process.
xvfb_running() {
    local xvfb
    [[ -s $home/xvfb.pid ]] && xvfb=$(<"$home/xvfb.pid") &&
        [[ /proc/$xvfb/exe -ef $(command -v Xvfb) ]] &&
        tr '\0' '\n' 2>/dev/null <"/proc/$xvfb/environ" | grep -qxF "MCPI_WINE_SESSION=$home"
}

session_running() {
    [[ -s $home/display ]] && xvfb_running &&
        wineserver -k0 2>/dev/null # signal 0: is this prefix's wineserver up?
}

end_session() {
    logged wineserver -k || true
    logged wineserver -w
    ! xvfb_running || kill "$(<"$home/xvfb.pid")" 2>/dev/null || true
    rm -f "$home/display" "$home/xvfb.pid"
}

start_session() {
    # What is left of a session whose display has gone, once no program runs in it any more.
    flock -x "$users"
    : >"$log"
    # On a loaded machine Xvfb or Wine's services now and then fail to come up at the first go.
    if ! try_to_start_session && ! try_to_start_session; then
        say_why_the_session_failed
        exit 1
    fi
    MCPI_WINE_END_WHEN_IDLE=1 setsid "${BASH_SOURCE[0]}" "$state" \
        </dev/null >/dev/null 2>&1 {lock}>&- {users}>&- &
}

try_to_start_session() {
    end_session
    echo "$(date -u +%T) starting a session in $WINEPREFIX" >>"$log"
    # Xvfb writes the number of the display it found free once it is ready for clients. Its
    # environment names the session, so that no other process is ever taken for it.
    : >"$home/display-number"
    MCPI_WINE_SESSION=$home setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$home/display-number" </dev/null >>"$log" 2>&1 {lock}>&- {users}>&- &
    echo $! >"$home/xvfb.pid"
    for ((tries = 0; tries < 200; ++tries)); do
        [[ -s $home/display-number ]] && break
        sleep 0.05
    done
    local display
    if ! read -r display <"$home/display-number"; then
        echo "Xvfb did not start" >>"$log"
        end_session
        return 1
    fi
    export DISPLAY=:$display
    # The wineserver stays until the session ends, with the services the first program starts.
    if ! logged wineserver -p || ! logged wine cmd /c exit; then
        echo "Wine did not start" >>"$log"
        end_session
        return 1
    fi
    # The virtual desktop's process, which the first window program would otherwise start as its
    # child with that program's output. Started through Wine's start.exe, which waits for it, it
    # stays until the session ends instead of a second after the last window closes.
    echo "$(date -u +%T) wine explorer.exe /desktop" >>"$log"
    setsid wine explorer.exe /desktop </dev/null >>"$log" 2>&1 {lock}>&- {users}>&- &
    for ((tries = 0; tries < 200; ++tries)); do
        xwininfo -root -children 2>/dev/null | grep -q '"Default - Wine desktop"' && break
        sleep 0.05
    done
    if ((tries == 200)); then
        echo "Wine's desktop did not open" >>"$log"
        end_session
        return 1
    fi
    echo "$DISPLAY" >"$home/display"
    touch "$home/last-use"
}

# The harness's own reason, where a listing of tests, which keeps only the output, shows it too.
say_why_the_session_failed() {
    local why
    why="The Wine session did not start; the end of $log:
$(tail -n 20 "$log")"
    echo "$why" >&2
    [[ /proc/self/fd/1 -ef /proc/self/fd/2 ]] || echo "$why"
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

# Every session of this state folder, ended once no program runs in it; then no X server and no
# Wine process of this folder may be left.
end_sessions() {
    local session
    for session in "$state"/*-dpi; do
        [[ -e $session/lock ]] || continue
        (
            home=$session WINEPREFIX=$session/prefix log=$session/session.log
            exec {lock}>"$home/lock" {users}>"$home/users"
            flock "$lock"
            flock -x "$users"
            end_session
        )
    done
    local tries left
    for ((tries = 0; tries < 50; ++tries)); do
        left=$(processes_of_this_folder)
        [[ -z $left ]] && return 0
        sleep 0.1
    done
    echo "Still running after the sessions of $state ended:" >&2
    echo "$left" >&2
    return 1
}

# Xvfb, wineserver and Wine's programs, found by the session or prefix their environment names.
processes_of_this_folder() {
    local wine process exe
    wine=$(dirname "$(readlink -f "$(command -v wineserver)")")
    for process in /proc/[0-9]*; do
        exe=$(readlink "$process/exe" 2>/dev/null) || continue
        [[ $exe == "$wine"/* || $process/exe -ef $(command -v Xvfb) ]] || continue
        if tr '\0' '\n' 2>/dev/null <"$process/environ" |
            grep -qF -e "MCPI_WINE_SESSION=$state/" -e "WINEPREFIX=$state/"; then
            echo "${process#/proc/} $(tr '\0' ' ' 2>/dev/null <"$process/cmdline")"
        fi
    done
}

if [[ ${1-} == --end-sessions ]]; then
    end_sessions
    exit
fi
mkdir -p "$home"
log=$home/session.log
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
