#!/usr/bin/env bash
# Draws docs/main-window.png: the program on a virtual X server against the simulated unit,
# with the demo's station in Tokyo and its generated world map, after a click on the map to
# the north-east, once the rotator has turned there.
# Needs: a build in BUILD (default build), xvfb-run, xdotool, imagemagick.
#   docs/make-screenshot.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$PWD/docs/main-window.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Placement at the screen's corner, then the starting calibration for the simulated unit.
{
    cat <<'INI'
[Settings]
mainleft=0
maintop=0
mainright=820
mainbottom=720
INI
    scripts/lib/starting-profile.sh
} >"$work/quelvo.ini"

cat >"$work/shoot.sh" <<'SH'
set -euo pipefail
cd "$WORK"
QUELVO_PROFILE=$WORK/quelvo.ini "$BUILD/app/quelvo" --simulate &
program=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Quelvo' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    sleep 0.1
done
sleep 2
# The map centre in an 820 x 720 client area is (328, 391): click up and right.
xdotool mousemove 428 291 click 1
# The simulated rotator turns 6 degrees a second: give it the whole way.
sleep 30
import -window "$window" "$OUT"
kill -TERM "$program"
wait "$program"
SH
BUILD=$build WORK=$work OUT=$out xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/shoot.sh"
echo "wrote $out"
