#!/usr/bin/env bash
# The Wine harness, in a state folder of the test's own: a session that cannot start says why on
# the output a listing of tests keeps; a killed Xvfb is noticed and the next program gets a new
# session; Wine's desktop process, started with the session, holds no output of a window
# program's caller; and --end-sessions leaves no process of the folder behind.
# Usage: harness_test.sh RUN_UNDER_WINE STATE_DIR WINDOW_PROGRAM CLOSE_FORM
set -euo pipefail
harness=$1 state=$2 program=$3 close_form=$4
home=$state/96-dpi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    "$harness" "$state" --end-sessions || true
    exit 1
}

# An X server that does not start: the reason and the end of the session's log reach the output
# alone, as a listing of tests, which keeps no error output, sees it. No Wine runs at all.
printf '#!/bin/sh\necho "no screens found" >&2\nexit 1\n' >"$scratch/Xvfb"
chmod +x "$scratch/Xvfb"
mkdir -p "$scratch/state/96-dpi/prefix"
touch "$scratch/state/96-dpi/prefix-made"
if output=$(PATH=$scratch:$PATH "$harness" "$scratch/state" cmd /c exit 2>/dev/null); then
    fail "a session without an X server started"
fi
grep -q "Xvfb did not start" <<<"$output" || fail "no reason on the output: $output"
grep -q "no screens found" <<<"$output" || fail "not the X server's own words: $output"

# A killed Xvfb leaves its socket file; the next program starts a new session and runs.
"$harness" "$state" cmd /c exit || fail "the first program did not run"
first=$(<"$home/xvfb.pid")
kill -KILL "$first"
"$harness" "$state" cmd /c exit || fail "no program ran after the X server was killed"
[[ $(<"$home/xvfb.pid") != "$first" ]] || fail "the dead X server was taken for alive"

# Wine's desktop process is the session's, not the first window program's child: none of its
# standard streams is the pipe the window program writes to.
pipe=$scratch/output
mkfifo "$pipe"
"$harness" "$state" "$program" >"$pipe" 2>&1 &
window=$!
cat "$pipe" >/dev/null &
reader=$!
"$harness" "$state" "$close_form" TForm1 Form1 30 >/dev/null || fail "the program opened no window"
wait "$window" || fail "the program did not end well"
desktops=0
for process in /proc/[0-9]*; do
    desktop=${process#/proc/}
    tr '\0' ' ' 2>/dev/null <"$process/cmdline" | grep -q 'explorer.exe /desktop' || continue
    tr '\0' '\n' 2>/dev/null <"$process/environ" | grep -qxF "WINEPREFIX=$home/prefix" ||
        continue
    ((++desktops))
    for stream in 0 1 2; do
        [[ ! /proc/$desktop/fd/$stream -ef $pipe ]] ||
            fail "Wine's desktop process holds the window program's pipe as its stream $stream"
    done
done
((desktops == 1)) || fail "$desktops desktop processes run in the session, not one"
wait "$reader"

"$harness" "$state" --end-sessions || fail "--end-sessions left processes behind"
