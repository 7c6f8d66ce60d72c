#!/usr/bin/env bash
# Runs a Windows test under Wine beside the simulated interface unit, whose pseudo-terminal
# the Wine prefix offers as COM9 (scripts/lib/test-windows.sh maps COM9 to QUELVO_WINE_COM9, the
# link the unit keeps to its terminal):
#   with-simulated-unit.sh PROGRAM.exe [ARGS...]
# The test takes the unit away (an unplugged adapter) and brings it back by making a file
# "hang-up" or "reappear" in the folder QUELVO_UNIT_CONTROL names; the file goes when done.
# The unit is the native build's quelvo-sim, or QUELVO_NATIVE_SIM.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sim=${QUELVO_NATIVE_SIM:-$here/../../build/sim/quelvo-sim}
if [[ -z ${QUELVO_WINEPREFIX:-} || -z ${QUELVO_WINE_COM9:-} || ! -x $sim ]]; then
    echo "with-simulated-unit.sh: needs QUELVO_WINEPREFIX and QUELVO_WINE_COM9" \
        "(scripts/lib/test-windows.sh) and quelvo-sim at $sim" >&2
    exit 2
fi
link=$QUELVO_WINE_COM9
control=$(mktemp -d "${TMPDIR:-/tmp}/quelvo-unit.XXXXXX")
unit=

start_unit() {
    "$sim" --link "$link" --noise 0 >/dev/null &
    unit=$!
    for _ in $(seq 200); do
        [[ -e $link ]] && return
        sleep 0.05
    done
    echo "with-simulated-unit.sh: the unit did not start" >&2
    exit 2
}
stop_unit() {
    kill "$unit"
    wait "$unit" || true
}
trap 'kill "$unit" 2>/dev/null || true; rm -rf "$control"' EXIT

start_unit
QUELVO_UNIT_CONTROL="Z:$control" "$here/wine-run.sh" "$@" &
test=$!
while kill -0 "$test" 2>/dev/null; do
    if [[ -e $control/hang-up ]]; then
        stop_unit
        rm "$control/hang-up"
    fi
    if [[ -e $control/reappear ]]; then
        start_unit
        rm "$control/reappear"
    fi
    sleep 0.05
done
wait "$test"
