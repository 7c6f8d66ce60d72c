#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quelvo against a simulated interface unit,
# from the folder of the sample maps. Without a display it runs under a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build

# A first start gets a calibration that roughly matches the simulated unit (AD 30 at north,
# 990 a full turn later), so that the needle moves and a click on the map turns the antenna.
# An existing profile is left as it is.
profile=${QUELVO_PROFILE:-$PWD/build/app/quelvo.ini}
if [[ ! -e $profile ]]; then
    echo "writing a starting profile for the simulated unit: $profile"
    cat >"$profile" <<'INI'
[EQU]
a0=-1.125000e+01
a1=3.750000e-01
[CompenEquation]
N=0
[AZ]
min=30
max=990
INI
fi

cd build/maps
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec ../app/quelvo --simulate "$@"
fi
echo "no display: running under a virtual X server (xvfb-run -a); nothing will be visible"
exec xvfb-run -a ../app/quelvo --simulate "$@"
