#!/usr/bin/env bash
# The serial link's figures on Linux and on Windows (under Wine) in one run on this machine:
# an AD reply's latency to the window's state (median, p99) and the CPU time of an idle open
# port, from bench_link (bench/link/), and the time from starting the program to its first
# bearing.
#   bench/win32/link-bench.sh [IDLE_SECONDS, default 20]
# Needs the Linux build (build/, scripts/lib/build.sh build) and the Windows build (build-win/,
# scripts/lib/build-windows.sh). On Windows the bench plays the unit on COM8 of a null-modem cable
# to COM9: two pseudo-terminals joined by tests/support/wire_tap.py, whose copying adds a
# little to the Windows latency. The start is timed to the first AD reply that reaches the
# program over a tap on the wire, the program started with a profile for COM9 against the
# simulated unit (the Linux program on Qt's offscreen platform, the Windows one on a virtual
# display); a program not built is left out.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
idle=${1:-20}
tap=$root/tests/support/wire_tap.py
sim=$root/build/sim/quelvo-sim
for needed in build/bench/core/link/bench_link build-win/bench/core/link/bench_link.exe "$sim"; do
    [[ -x $needed ]] || { echo "link-bench.sh: build $needed first" >&2; exit 2; }
done

# shellcheck source=scripts/lib/wine-session.sh
source scripts/lib/wine-session.sh

echo "### Linux"
build/bench/core/link/bench_link "$idle"

echo "### Windows (Wine $(wine --version | sed 's/^wine-//'))"
own_wine_prefix
scripts/lib/wine-com-port.sh "$WINEPREFIX" COM9 "$work/com9"
scripts/lib/wine-com-port.sh "$WINEPREFIX" COM8 "$work/com8"
python3 "$tap" "$work/com9" "$work/com8" /dev/null &
started $!
within 10 test -e "$work/com8"
wine build-win/bench/core/link/bench_link.exe "$idle" | tr -d '\r'

# Seconds from the start to the first AD reply on the wire; the program ended by the caller.
first_bearing() {
    local log=$1
    shift
    local started
    started=$(date +%s.%N)
    "$@" >/dev/null 2>&1 &
    local program=$!
    started "$program"
    within 60 grep -q ' < AD=' "$log" || { echo "no reply within a minute"; return; }
    awk -v started="$started" '/ < AD=/ {printf "%.2f s\n", $1 - started; exit}' "$log"
    kill "$program" 2>/dev/null || true
}
unit_behind_tap() {
    rm -f "$work/unit" "$work/link"
    "$sim" --link "$work/unit" --noise 0 >/dev/null &
    started $!
    within 10 test -e "$work/unit"
    python3 "$tap" "$work/$1" "$work/unit" "$work/$1.log" &
    started $!
    within 10 test -e "$work/$1.log"
}

echo "### Start to first bearing"
if [[ -x build/app/quelvo ]]; then
    unit_behind_tap linux
    printf '[Settings]\ncom_p=8\n[Ports]\nCOM9=%s\n' "$work/linux" >"$work/linux.ini"
    echo "Linux: $(QUELVO_PROFILE=$work/linux.ini QT_QPA_PLATFORM=offscreen \
        first_bearing "$work/linux.log" build/app/quelvo)"
else
    echo "Linux: build/app/quelvo is not built"
fi
program=$(find build-win/app -name quelvo.exe -print -quit 2>/dev/null)
if [[ -n $program ]]; then
    unit_behind_tap windows
    scripts/lib/wine-com-port.sh "$WINEPREFIX" COM9 "$work/windows"
    mkdir "$work/program"
    cp "$program" "$work/program/quelvo.exe"
    printf '[Settings]\ncom_p=8\n' >"$work/program/quelvo.ini"
    echo "Windows: $(first_bearing "$work/windows.log" wine "$work/program/quelvo.exe")"
else
    echo "Windows: quelvo.exe is not built"
fi
