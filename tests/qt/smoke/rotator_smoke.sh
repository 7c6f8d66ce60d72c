#!/usr/bin/env bash
# The Qt program on a virtual display of its own, driven with xdotool as an operator would,
# against a rotator through Hamlib (tests/support/rotator_smoke_cases.sh tells what is checked):
#   rotator_smoke.sh PROGRAM POINTS ROTATOR [faults]
# POINTS is qt_smoke_points, which says where the window's map and buttons are. The serial
# controllers are on a pseudo-terminal behind the wire tap, which the program opens by its path.
set -euo pipefail
program=$1
points=$2
root=$(cd "$(dirname "$0")/../../.." && pwd)
# shellcheck source=scripts/lib/session.sh
source "$root/scripts/lib/session.sh"
# shellcheck source=tests/support/rotator_smoke_cases.sh
source "$root/tests/support/rotator_smoke_cases.sh"
# shellcheck source=tests/qt/smoke/main_window.sh
source "$root/tests/qt/smoke/main_window.sh"
serial_link=$work/port
serial_port=$serial_link
# On the virtual display, whatever the caller chose.
export QT_QPA_PLATFORM=xcb

program_start() {
    own_display
    QUELVO_PROFILE=$work/quelvo.ini "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    started "$program_pid"
    within 30 main_window || rotator_fail start "no main window"
}

program_title() { xdotool getwindowname "$window"; }

program_click_map() {
    local x y
    read -r x y < <(map_point "$1" "$2")
    click "$x" "$y" 1
}

program_press() {
    local x y
    read -r x y < <("$points" control "$1")
    click "$x" "$y" 1
}

program_menu() { menu_key "$1" || rotator_fail menu "no context menu"; }

program_close() {
    local status=0
    kill -TERM "$program_pid"
    wait "$program_pid" || status=$?
    return "$status"
}

program_log() { cat "$work/program.log"; }

rotator_smoke "${@:3}"
