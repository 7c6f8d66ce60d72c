#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quelvo against a simulated interface unit, with
# a station in Tokyo and its generated maps. Without a display it runs under a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/lib/install-deps.sh
scripts/lib/build.sh build

# A first start gets a calibration that roughly matches the simulated unit and the station;
# an existing profile is left as it is.
profile=${QUELVO_PROFILE:-$PWD/build/app/quelvo.ini}
if [[ ! -e $profile ]]; then
    echo "writing a starting profile for the simulated unit: $profile"
    scripts/lib/starting-profile.sh >"$profile"
fi

# The working folder, where map pictures (map1.jpg..map3.jpg) may be put.
mkdir -p build/maps
cd build/maps
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec ../app/quelvo --simulate "$@"
fi
echo "no display: running under a virtual X server (xvfb-run -a); nothing will be visible"
exec xvfb-run -a ../app/quelvo --simulate "$@"
