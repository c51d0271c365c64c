#!/usr/bin/env bash
# The resident set of the real program over its error boxes, in an X server of its own: both boxes
# empty, Enter on "Пуск" opens the error box and Enter closes it, typed with xdotool; the program's
# VmRSS after a warm-up and after the boxes that follow. Not a test: run it by hand, from the
# project's root, after the release build:
#   bench/program_error_box_memory.sh [program] [boxes]
# (build/release/src/app/montecarlo-pi and 1000 boxes unless told; about 0.1 s a box).
set -euo pipefail

app=${1:-build/release/src/app/montecarlo-pi}
boxes=${2:-1000}
warmUp=100
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
display=$(cat "$work/display")
export DISPLAY=":$display"
QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$app" 2>"$work/app.log" &
appPid=$!
pids+=("$appPid")
form=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
[[ -n $form ]] || { echo "the window Form1 did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$form"
xdotool key Tab Tab # from r past N to "Пуск"

# The box is captioned with the program file's name.
boxName="^$(basename "$app")\$"
pressAndClose() {
    xdotool key Return
    timeout 10 xdotool search --sync --onlyvisible --name "$boxName" >/dev/null ||
        { echo "no error box" >&2; exit 1; }
    xdotool key Return
    # The search may look at the box's window as it goes; what it says then is no fault.
    while xdotool search --onlyvisible --name "$boxName" >/dev/null 2>&1; do sleep 0.01; done
}
resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$appPid/status"; }

for _ in $(seq "$warmUp"); do pressAndClose; done
before=$(resident)
for _ in $(seq "$boxes"); do pressAndClose; done
after=$(resident)
echo "$boxes error boxes after $warmUp: VmRSS $before -> $after KiB ($((after - before)) KiB)"
