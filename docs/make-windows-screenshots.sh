#!/usr/bin/env bash
# Draws the Windows program's pictures beside the Linux ones: docs/windows-main-window.png
# (the station map around Tokyo after a click to the north-east, once the simulated rotator has
# turned there), docs/windows-settings-dialog.png and docs/windows-calibration-plot.png (with
# three calibration rows), from quelvo.exe under Wine on a virtual X server, in a Wine prefix
# made for the run, against the simulated unit on COM9.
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
# the screen's corner, on COM9, with three calibration rows.
mkdir -p "$work/quelvo/data/world-atlas"
cp "$program" "$work/quelvo/quelvo.exe"
cp third_party/world-atlas/countries-{50m,10m}.json "$work/quelvo/data/world-atlas/"
{
    printf '[Settings]\ncom_p=8\nmainleft=0\nmaintop=0\nmainright=820\nmainbottom=720\n'
    scripts/lib/starting-profile.sh | sed 's/^\[AZ\]$/[AZ]\n0=30\n1=350\n2=670/'
    printf '[DIR]\n0=0\n1=120\n2=240\n'
} >"$work/quelvo/quelvo.ini"

(cd "$work/quelvo" && exec wine quelvo.exe) &
started $!
driver wait COM9 60 >/dev/null
sleep 3
driver click-map COM9 100 -100 >/dev/null
# The pointer leaves the map, and the place shown beneath it goes.
xdotool mousemove 1200 1000
# The simulated rotator turns 6 degrees a second: give it the whole way.
sleep 30
shoot '^Quelvo' "$root/docs/windows-main-window.png"

settings=1004
calibrationPlot=1061
driver press COM9 "$settings" >/dev/null
shoot '^設定$' "$root/docs/windows-settings-dialog.png"
driver press COM9 "$calibrationPlot" >/dev/null
shoot '^校正グラフ' "$root/docs/windows-calibration-plot.png"
