#!/usr/bin/env bash
# Prints a starting profile for the simulated unit: a calibration that roughly matches it
# (AD 30 at north, 990 a full turn later), so that the needle moves and a click on the map
# turns the antenna; a station in Tokyo with its three maps generated around it, captioned in
# Japanese, or in English with the argument en:
#   starting-profile.sh [en]
set -euo pipefail
cat <<'INI'
[EQU]
a0=-1.125000e+01
a1=3.750000e-01
[CompenEquation]
N=0
[AZ]
min=30
max=990
[Station]
locator=PM95vq
name=Tokyo
[Map1]
generate=1
radius=20000
[Map2]
generate=1
radius=3000
[Map3]
generate=1
radius=500
[STR]
INI
if [[ ${1:-} == en ]]; then
    printf 'MAP1=World\nMAP2=Region\nMAP3=Local\n'
else
    printf 'MAP1=世界\nMAP2=広域\nMAP3=近隣\n'
fi
