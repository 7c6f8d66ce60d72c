#!/usr/bin/env bash
# Both rotator drivers' figures on Linux and on Windows (under Wine) in one run on this machine:
# a controller's reply to the needle and a command to the line, from bench_rotator
# (bench/core/rotator/), and under Wine beside ComReadBaseline, which does on the same COM port
# only what the system must (CreateFile, WriteFile, ReadFile): Wine's own cost, and the drivers'
# share beyond it as a ratio and a difference.
#   bench/win32/rotator-bench.sh [READINGS [COMMANDS]]
# Needs the Linux build (build/, scripts/lib/build.sh build) and the Windows build (build-win/,
# scripts/lib/build-windows.sh). Under Wine the controllers are played on the Linux side by
# bench_rotator_far_end, each on a pseudo-terminal that a COM port of the script's own prefix
# is mapped to (COM9 the unit, COM10 GS-232B, COM11 Rot2Prog); each logs what crossed its line,
# with the moments on the clock both sides read, for the programs under Wine to read back.
set -euo pipefail
cd "$(dirname "$0")/../.."
linux=build/bench/core/rotator
windows=build-win/bench
for needed in "$linux/bench_rotator" "$linux/bench_rotator_far_end" \
    "$windows/core/rotator/bench_rotator.exe" "$windows/win32/bench_com_read_baseline.exe"; do
    [[ -x $needed ]] || { echo "rotator-bench.sh: build $needed first" >&2; exit 2; }
done

# shellcheck source=scripts/lib/wine-session.sh
source scripts/lib/wine-session.sh

echo "### Linux"
"$linux/bench_rotator" "$@"

echo
echo "### Windows (Wine $(wine --version 2>/dev/null | sed 's/^wine-//'))"
own_wine_prefix
far_ends=(unit:COM9 gs232b:COM10 rot2prog:COM11)
for far_end in "${far_ends[@]}"; do
    scripts/lib/wine-com-port.sh "$WINEPREFIX" "${far_end#*:}" "$work/${far_end%:*}"
done
for far_end in "${far_ends[@]}"; do
    protocol=${far_end%:*}
    "$linux/bench_rotator_far_end" "$protocol" "$work/$protocol" "$work/$protocol.log" &
    started $!
    within 10 test -e "$work/$protocol"
done
QUELVO_BENCH_FAR_ENDS=$(winepath -w "$work")
export QUELVO_BENCH_FAR_ENDS

echo "== ComReadBaseline on COM9, microseconds"
baseline=$(wine "$windows/win32/bench_com_read_baseline.exe" "$@" | tr -d '\r')
echo "$baseline"
# The median of the baseline's line that begins "$1: median ".
median() {
    awk -v what="$1: median " 'index($0, what) == 1 { print substr($0, length(what) + 1) + 0 }' \
        <<<"$baseline"
}
wine "$windows/core/rotator/bench_rotator.exe" "$@" \
    --baseline "$(median "reply to ReadFile")" "$(median "reply to ReadFile ended by a 1 ms gap")" \
    "$(median "WriteFile to line")" | tr -d '\r'
