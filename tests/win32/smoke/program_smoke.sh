#!/usr/bin/env bash
# quelvo.exe as an operator runs it from the unpacked zip (its profile beside it), under Wine
# on the test run's display, against the simulated interface unit on COM9, with a tap on the
# wire between them (scripts/lib/test-windows.sh makes the prefix and maps COM9):
#   program_smoke.sh quelvo-VERSION-win64.zip DRIVER.exe
# - at start-up the unit gets the stop before anything else, then "V", "I" and the polls;
# - a click on the station map east of its centre turns the rotator, which stops at the AD
#   value of bearing 90 (the starting calibration: AD 30 at north, 990 a turn later);
# - closing the window (WM_CLOSE) sends the stop and stores the placement in the profile.
set -euo pipefail
zip=$1
driver=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
sim=${QUELVO_NATIVE_SIM:-$root/build/sim/quelvo-sim}
# shellcheck source=scripts/lib/wine-session.sh
source "$root/scripts/lib/wine-session.sh"
test_wine_prefix
fail() {
    echo "FAIL: $*"
    echo "--- the wire:"
    tail -n 40 "$work/wire.log"
    echo "--- the profile:"
    cat "$folder/quelvo.ini"
    exit 1
}
driver() { wine "$driver" "$@" | tr -d '\r'; }
# The time of the first line on the wire matching $1 after time $2 (default 0).
first() { awk -v pattern="$1" -v after="${2:-0}" '$0 ~ pattern && $1 > after {print $1; exit}' \
    "$work/wire.log"; }
seen() { [[ -n $(first "$@") ]]; }
# The last AD value the unit reported.
last_ad() { sed -n 's/^.* < AD=\([0-9]*\)$/\1/p' "$work/wire.log" | tail -n 1; }

# The unpacked folder, with a profile for COM9 (com_p 8) polled every 200 ms, with the
# starting calibration and no placement yet.
unzip -q "$zip" -d "$work/unpacked"
folder=$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -type d)
{
    printf '[Settings]\ncom_p=8\n'
    printf '[Read]\nperiod=2\n'
    "$root/scripts/lib/starting-profile.sh"
} >"$folder/quelvo.ini"

# A straight sensor, as the calibration says, turning 12 degrees a second from 180.
"$sim" --link "$work/unit" --curve linear --noise 0 --speed 12 --start 180 >/dev/null &
started $!
within 10 test -e "$work/unit" || fail "the simulated unit did not start"
python3 "$root/tests/support/wire_tap.py" "$QUELVO_WINE_COM9" "$work/unit" "$work/wire.log" &
started $!
within 10 test -e "$work/wire.log" || fail "the tap did not start"

(cd "$folder" && exec wine quelvo.exe) &
program_pid=$!
started "$program_pid"
driver wait "COM9" 60 || fail "no main window on COM9"
within 20 grep -q ' > C$' "$work/wire.log" || fail "no poll reached the unit"
sleep 2
mapfile -t commands < <(sed -n 's/^.* > \(.*\)$/\1/p' "$work/wire.log")
[[ ${commands[0]} == A ]] || fail "the first command was '${commands[0]}', not the stop"
grep -q ' > V$' "$work/wire.log" || fail "no version request"
grep -q ' > I$' "$work/wire.log" || fail "no state request"
polls=$(grep -c ' > C$' "$work/wire.log")
((polls >= 5)) || fail "only $polls polls in the first seconds at a 200 ms period"
echo "start-up: stop first, then V, I and $polls polls"

# East of the centre: bearing 90, which the calibration puts at AD 270.
# The station map is drawn in the background; a click before it shows does nothing.
turned=
for _ in $(seq 10); do
    clicked=$(awk 'END {print $1}' "$work/wire.log")
    driver click-map "COM9" 120 0
    if within 3 seen ' > [RL]$' "$clicked"; then
        turned=yes
        break
    fi
done
[[ -n $turned ]] || fail "no click on the map turned the rotator"
turn=$(first ' > [RL]$' "$clicked")
within 30 seen ' > A$' "$turn" || fail "the turn was not stopped"
sleep 2
ad=$(last_ad)
((ad >= 250 && ad <= 290)) || fail "the rotator came to rest at AD $ad, not near 270"
echo "the click turned the rotator, which stopped at AD $ad"

closing=$(awk 'END {print $1}' "$work/wire.log")
driver close "COM9"
status=0
within 20 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end"
wait "$program_pid" || status=$?
((status == 0)) || fail "the program exited with $status"
seen ' > A$' "$closing" || fail "no stop on closing"
grep -q '^mainright=' "$folder/quelvo.ini" || fail "no placement stored"
echo "closing sent the stop and stored the placement beside the program"
