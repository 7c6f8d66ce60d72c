# shellcheck shell=bash
# Sourced, after scripts/lib/session.sh, by the Qt smoke tests that drive the program's main
# window on their virtual display with xdotool, as an operator would. They set $points to
# qt_smoke_points, which says where the window's map and buttons are; main_window sets $window.
# Under Xvfb without a window manager the window is its client area alone.

# $points comes from the scripts that source this.
# shellcheck disable=SC2154

# How long a context menu (a window of its own) may take to show.
menu_seconds=10

main_window() {
    window=$(xdotool search --name '^Quelvo - ' 2>/dev/null | head -n 1)
    [[ -n $window ]]
}

# Client-area pixels, with a mouse button.
click() { xdotool mousemove --window "$window" "$1" "$2" click "$3"; }

# DX DY pixels from the centre of the station map.
map_point() {
    local width height
    read -r width height < <(xdotool getwindowgeometry "$window" |
        sed -n 's/^ *Geometry: \([0-9]*\)x\([0-9]*\)$/\1 \2/p')
    "$points" map "$width" "$height" "$1" "$2"
}

visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_windows_than() { (($(visible_windows) > $1)); }

# Types KEY once one more window has shown than before it was typed: a menu, whose keys go to
# it only once it is there. Fails when none shows.
key_into_next_window() {
    local key=$1 before=$2
    within "$menu_seconds" more_windows_than "$before" || return 1
    xdotool key "$key"
}

# Opens the context menu with a right-click on the map, then types KEY.
menu_key() {
    local x y before
    before=$(visible_windows)
    read -r x y < <(map_point 0 0)
    click "$x" "$y" 3
    key_into_next_window "$1" "$before"
}

# The first visible window whose title matches the pattern $1, shown or gone.
window_titled() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
titled_shown() { [[ -n $(window_titled "$1") ]]; }
titled_gone() { ! titled_shown "$1"; }

# Gives the window titled $1 the keyboard, types KEY ($2), and waits until the window has gone.
key_closes() {
    xdotool windowfocus --sync "$(window_titled "$1")"
    xdotool key "$2"
    within 10 titled_gone "$1"
}
