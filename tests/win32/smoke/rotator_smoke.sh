#!/usr/bin/env bash
# quelvo.exe as an operator runs it from the unpacked zip (its profile beside it), under Wine on
# the test run's display (scripts/lib/test-windows.sh), driven by DRIVER.exe as an operator
# would, against a rotator through Hamlib (tests/support/rotator_smoke_cases.sh tells what is
# checked):
#   rotator_smoke.sh quelvo-VERSION-win64.zip DRIVER.exe ROTATOR [faults]
# The serial controllers are on COM9, behind the wire tap; the network rotator's rotctld and the
# program's own servers are on the loopback that Wine's programs share with Linux's.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
# shellcheck source=scripts/lib/wine-session.sh
source "$root/scripts/lib/wine-session.sh"
# shellcheck source=tests/support/rotator_smoke_cases.sh
source "$root/tests/support/rotator_smoke_cases.sh"
sim=$rotator_sim
test_wine_prefix
zip=$1
driver=$2
serial_link=$QUELVO_WINE_COM9
serial_port=COM9
close_seconds=20

driver() { wine "$driver" "$@" | tr -d '\r'; }
# The title names the controller's port, or Hamlib's dummy by its name once it is open: what
# tells this program's window from those of other tests running at the same time.
window_text() { echo "${rotator_place:-Dummy}"; }

program_start() {
    unzip -q "$zip" -d "$work/unpacked"
    folder=$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -type d)
    mv "$work/quelvo.ini" "$folder/quelvo.ini"
    (cd "$folder" && exec wine quelvo.exe) >"$work/program.log" 2>&1 &
    program_pid=$!
    started "$program_pid"
    driver wait "$(window_text)" 60 >/dev/null || rotator_fail start "no main window"
}

program_title() { driver title "$(window_text)"; }
program_click_map() { driver click-map "$(window_text)" "$1" "$2" >/dev/null; }
program_press() { driver press "$(window_text)" "$1" >/dev/null; }
program_menu() { driver menu "$(window_text)" "$1" >/dev/null; }

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
program_close() {
    local status=0
    driver close "$(window_text)" >/dev/null
    within "$close_seconds" program_ended || return 124
    wait "$program_pid" || status=$?
    return "$status"
}

program_log() { cat "$work/program.log"; }

rotator_smoke "${@:3}"
