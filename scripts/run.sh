#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quelvo against a simulated interface unit, with
# a station in Tokyo and its generated maps. Without a display it runs under a virtual one.
#   run.sh [--rotator gs232a|gs232b|rot2prog] [PROGRAM ARGUMENTS...]
# --rotator drives a simulated commercial controller through Hamlib instead: quelvo-sim serves
# it behind the link build/sim-NAME while the program runs, and the program runs with a
# profile of its own, build/app/quelvo-NAME.ini, whose [Rotator] section names the controller.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: run.sh [--rotator gs232a|gs232b|rot2prog] [PROGRAM ARGUMENTS...]" >&2
    exit 2
}
rotator=
if [[ ${1:-} == --rotator ]]; then
    (($# >= 2)) || usage
    rotator=$2
    shift 2
fi
case $rotator in
'') ;;
gs232a) model=601 baud=9600 ;;
gs232b) model=603 baud=9600 ;;
rot2prog) model=901 baud=600 ;;
*) usage ;;
esac

scripts/lib/install-deps.sh
scripts/lib/build.sh build

# A first start gets a calibration that roughly matches the simulated unit and the station;
# an existing profile is left as it is.
if [[ -z $rotator ]]; then
    profile=${QUELVO_PROFILE:-$PWD/build/app/quelvo.ini}
else
    profile=$PWD/build/app/quelvo-$rotator.ini
    export QUELVO_PROFILE=$profile
fi
if [[ ! -e $profile ]]; then
    echo "writing a starting profile: $profile"
    {
        scripts/lib/starting-profile.sh
        if [[ -n $rotator ]]; then
            printf '[Rotator]\ndriver=hamlib\nmodel=%s\nport=%s\nspeed=%s\n' \
                "$model" "$PWD/build/sim-$rotator" "$baud"
        fi
    } >"$profile"
fi

# The working folder, where map pictures (map1.jpg..map3.jpg) may be put.
mkdir -p build/maps
display=()
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "no display: running under a virtual X server (xvfb-run -a); nothing will be visible"
    display=(xvfb-run -a)
fi
if [[ -z $rotator ]]; then
    cd build/maps
    exec "${display[@]}" ../app/quelvo --simulate "$@"
fi

link=$PWD/build/sim-$rotator
build/sim/quelvo-sim --protocol "$rotator" --link "$link" >/dev/null &
sim=$!
trap 'kill "$sim" 2>/dev/null || true; wait "$sim" 2>/dev/null || true' EXIT
for _ in $(seq 200); do
    [[ -e $link ]] && break
    kill -0 "$sim" 2>/dev/null || exit 1
    sleep 0.05
done
echo "simulated $rotator controller on $link"
cd build/maps
"${display[@]}" ../app/quelvo "$@"
