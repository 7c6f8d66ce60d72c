#!/usr/bin/env bash
# Draws the Linux program's pictures, each in Japanese (docs/<window>.png) and in English
# (docs/<window>-en.png): the main window with the station map around Tokyo after a click to
# the north-east, once the simulated rotator has turned there (main-window), then the windows
# it opens: the settings with three calibration rows (settings-dialog), the station and its
# maps (station-dialog), the presets and park (presets-dialog), the network control
# (network-dialog), the web remote's settings (web-dialog), the rotator settings
# (rotator-dialog) and the calibration graph
# (calibration-plot). The program runs with --simulate on a virtual X server, driven with
# xdotool as an operator would.
# Needs: a build in BUILD (default build), Xvfb, xdotool, imagemagick, a Japanese font.
#   docs/make-screenshots.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath "${1:-build}")
program=$build/app/quelvo
points=$build/tests/qt/smoke/qt_smoke_points
for needed in "$program" "$points"; do
    [[ -x $needed ]] || { echo "build $needed first" >&2; exit 2; }
done
# shellcheck source=scripts/lib/session.sh
source scripts/lib/session.sh
# shellcheck source=tests/qt/smoke/main_window.sh
source tests/qt/smoke/main_window.sh
export QT_QPA_PLATFORM=xcb
settings_button=1004

# The windows' titles as each language shows them (text/Texts.cpp), to find them by; read
# through the name of the language.
# shellcheck disable=SC2034
declare -A ja=([settings]='設定' [station]='局の位置と地図' [presets]='プリセットとパーク'
    [network]='ネットワーク制御' [web]='Web リモートの設定' [rotator]='ローテーターの設定'
    [plot]='校正グラフ')
# shellcheck disable=SC2034
declare -A en=([settings]='Setup' [station]='Station and maps' [presets]='Presets and park'
    [network]='Network control' [web]='Web remote settings' [rotator]='Rotator settings'
    [plot]='Calibration graph')

# Saves the window whose title starts with $1 as $2, once it has been drawn.
shoot() {
    within 20 titled_shown "^$1" || { echo "no window titled '$1'" >&2; exit 1; }
    sleep 1
    import -window "$(window_titled "^$1")" "$2"
    echo "wrote $2"
}

# shoot_all LANGUAGE SUFFIX: one run of the program in that language.
shoot_all() {
    local language=$1 suffix=$2 profile=$work/quelvo-$1.ini x y pid
    local -n titles=$language
    # Placed at the screen's corner; the demo's calibration and station, with three calibration
    # rows, three presets and a park bearing.
    {
        printf '[Settings]\nmainleft=0\nmaintop=0\nmainright=820\nmainbottom=720\n'
        scripts/lib/starting-profile.sh "$language" | sed 's/^\[AZ\]$/[AZ]\n0=30\n1=350\n2=670/'
        printf '[DIR]\n0=0\n1=120\n2=240\n'
        printf '[Presets]\nname1=EU\nplace1=JN58\nname2=W6\nplace2=CM87\nname3=VK\nplace3=QF56\n'
        printf '[Park]\nbearing=180\n'
    } >"$profile"
    QUELVO_PROFILE=$profile "$program" --simulate --language "$language" \
        >"$work/program-$language.log" 2>&1 &
    pid=$!
    started "$pid"
    within 30 main_window || { cat "$work/program-$language.log"; exit 1; }
    # The station map is drawn in the background.
    sleep 3
    read -r x y < <(map_point 100 -100)
    click "$x" "$y" 1
    # The pointer leaves the map, and the place shown beneath it goes.
    xdotool mousemove 1200 1000
    # The simulated rotator turns 6 degrees a second: give it the whole way.
    sleep 30
    import -window "$window" "$root/docs/main-window$suffix.png"
    echo "wrote $root/docs/main-window$suffix.png"

    read -r x y < <("$points" control "$settings_button")
    click "$x" "$y" 1
    shoot "${titles[settings]}" "$root/docs/settings-dialog$suffix.png"
    key_closes "^${titles[settings]}" Escape
    # The context menu's access keys are the same in both languages.
    for dialog in station:s presets:r network:n web:w rotator:o; do
        menu_key "${dialog#*:}"
        shoot "${titles[${dialog%:*}]}" "$root/docs/${dialog%:*}-dialog$suffix.png"
        key_closes "^${titles[${dialog%:*}]}" Escape
    done
    menu_key g
    shoot "${titles[plot]}" "$root/docs/calibration-plot$suffix.png"
    kill -TERM "$pid"
    wait "$pid"
}

own_display
shoot_all ja ""
shoot_all en -en
