#!/usr/bin/env bash
# Draws the Windows program's pictures beside the Linux ones, in Japanese and in English, from
# quelvo.exe under Wine on a virtual X server, in a Wine prefix made for the run, against the
# simulated unit on COM9: docs/windows-main-window.png (the station map around Tokyo after a
# click to the north-east, once the simulated rotator has turned there), the dialogs
# windows-station-dialog.png, windows-presets-dialog.png, windows-network-dialog.png,
# windows-web-dialog.png, windows-rotator-dialog.png and windows-settings-dialog.png, and windows-calibration-plot.png
# (with three calibration rows); the English pictures end in -en.png.
# Needs: the Windows build (scripts/lib/build-windows.sh), quelvo-sim (scripts/lib/build.sh build),
# Xvfb, xdotool, imagemagick.
#   docs/make-windows-screenshots.sh [BUILD_WIN] [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build_win=$(realpath "${1:-build-win}")
build=$(realpath "${2:-build}")
program=$(find "$build_win/app" -name quelvo.exe -print -quit)
driver=$build_win/tests/win32/smoke/win_smoke_driver.exe
sim=$build/sim/quelvo-sim
for needed in "$program" "$driver" "$sim"; do
    [[ -n $needed && -f $needed ]] || { echo "build $needed first" >&2; exit 2; }
done
# shellcheck source=scripts/lib/wine-session.sh
source scripts/lib/wine-session.sh
driver() { wine "$driver" "$@" | tr -d '\r'; }
# Saves the X window whose name matches $1 as $2.
shoot() {
    local window
    within 20 xdotool search --onlyvisible --name "$1" >/dev/null
    sleep 2
    window=$(xdotool search --onlyvisible --name "$1" | head -n 1)
    import -window "$window" "$2"
    echo "wrote $2"
}

own_wine_prefix
# The dialogs' face on a Japanese Windows, MS UI Gothic, is here the IPA face of its measures,
# so that dialog units come out as they do there.
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v 'MS UI Gothic' /d 'IPAPGothic' /f >/dev/null 2>&1
scripts/lib/wine-com-port.sh "$WINEPREFIX" COM9 "$work/com9"
"$sim" --link "$work/com9" --curve linear --noise 0 >/dev/null &
started $!
within 10 test -e "$work/com9"

# The program's folder: the program, the station map's data and the demo's profile, placed at
# the screen's corner, on COM9, with three calibration rows; the maps named in the pictures'
# language.
mkdir -p "$work/quelvo/data/world-atlas"
cp "$program" "$work/quelvo/quelvo.exe"
cp third_party/world-atlas/countries-{50m,10m}.json "$work/quelvo/data/world-atlas/"
# The maps' names in language $1: the starting profile's are Japanese.
map_names() {
    if [[ $1 == en ]]; then
        sed 's/^MAP1=.*/MAP1=World/; s/^MAP2=.*/MAP2=Region/; s/^MAP3=.*/MAP3=Local/'
    else
        cat
    fi
}
profile() {
    printf '[Settings]\ncom_p=8\nmainleft=0\nmaintop=0\nmainright=820\nmainbottom=720\n'
    scripts/lib/starting-profile.sh | sed 's/^\[AZ\]$/[AZ]\n0=30\n1=350\n2=670/' |
        map_names "$1"
    printf '[DIR]\n0=0\n1=120\n2=240\n'
}

settings=1004
calibrationPlot=1061
cancel=2
# Each window's title (core/text/Texts.cpp), which finds it on the screen, in each language.
declare -A title=(
    [ja.main]='^Quelvo' [en.main]='^Quelvo'
    [ja.station]='^局の位置と地図$' [en.station]='^Station and maps$'
    [ja.presets]='^プリセットとパーク$' [en.presets]='^Presets and park$'
    [ja.network]='^ネットワーク制御' [en.network]='^Network control'
    [ja.web]='^Web リモートの設定$' [en.web]='^Web remote settings$'
    [ja.rotator]='^ローテーターの設定$' [en.rotator]='^Rotator settings$'
    [ja.settings]='^設定$' [en.settings]='^Setup$'
    [ja.plot]='^校正グラフ$' [en.plot]='^Calibration graph$'
)
# The dialogs' access keys in the context menu, alike in both languages.
declare -A menuKey=([station]=S [presets]=R [network]=N [web]=W [rotator]=O)

# A window that goes while xdotool looks at it makes it complain.
gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Every picture in language $1 (ja, en), the file names ending in $2.
shoot_language() {
    local language=$1 suffix=$2 dialog program_pid
    profile "$language" >"$work/quelvo/quelvo.ini"
    (cd "$work/quelvo" && exec wine quelvo.exe --language "$language") &
    program_pid=$!
    started "$program_pid"
    driver wait COM9 60 >/dev/null
    sleep 3
    driver click-map COM9 100 -100 >/dev/null
    # The pointer leaves the map, and the place shown beneath it goes.
    xdotool mousemove 1200 1000
    # The simulated rotator turns 6 degrees a second: give it the whole way.
    sleep 30
    shoot "${title[$language.main]}" "$root/docs/windows-main-window$suffix.png"

    for dialog in station presets network web rotator; do
        driver menu COM9 "${menuKey[$dialog]}" >/dev/null
        shoot "${title[$language.$dialog]}" "$root/docs/windows-$dialog-dialog$suffix.png"
        driver press COM9 "$cancel" >/dev/null
        within 20 gone "${title[$language.$dialog]}"
    done

    driver press COM9 "$settings" >/dev/null
    shoot "${title[$language.settings]}" "$root/docs/windows-settings-dialog$suffix.png"
    driver press COM9 "$calibrationPlot" >/dev/null
    shoot "${title[$language.plot]}" "$root/docs/windows-calibration-plot$suffix.png"
    # The settings dialog and the plot end with the window.
    driver close COM9 >/dev/null
    within 30 bash -c "! kill -0 $program_pid 2>/dev/null"
}

shoot_language ja ""
shoot_language en -en
