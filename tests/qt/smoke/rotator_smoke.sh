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
serial_link=$work/port
serial_port=$serial_link
menu_seconds=10
# On the virtual display, whatever the caller chose.
export QT_QPA_PLATFORM=xcb

main_window() {
    window=$(xdotool search --name '^Quelvo - ' 2>/dev/null | head -n 1)
    [[ -n $window ]]
}

program_start() {
    own_display
    QUELVO_PROFILE=$work/quelvo.ini "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    started "$program_pid"
    within 30 main_window || rotator_fail start "no main window"
}

program_title() { xdotool getwindowname "$window"; }

# Client-area pixels, with a mouse button.
click() { xdotool mousemove --window "$window" "$1" "$2" click "$3"; }

map_point() {
    local width height
    read -r width height < <(xdotool getwindowgeometry "$window" |
        sed -n 's/^ *Geometry: \([0-9]*\)x\([0-9]*\)$/\1 \2/p')
    "$points" map "$width" "$height" "$1" "$2"
}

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

# The menu is a window of its own: the key goes to it once it is there.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_windows_than() { (($(visible_windows) > $1)); }
program_menu() {
    local x y before
    before=$(visible_windows)
    read -r x y < <(map_point 0 0)
    click "$x" "$y" 3
    within "$menu_seconds" more_windows_than "$before" ||
        rotator_fail menu "no context menu"
    xdotool key "$1"
}

program_close() {
    local status=0
    kill -TERM "$program_pid"
    wait "$program_pid" || status=$?
    return "$status"
}

program_log() { cat "$work/program.log"; }

rotator_smoke "${@:3}"
