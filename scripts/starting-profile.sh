#!/usr/bin/env bash
# Prints a starting profile for the simulated unit: a calibration that roughly matches it
# (AD 30 at north, 990 a full turn later), so that the needle moves and a click on the map
# turns the antenna.
cat <<'INI'
[EQU]
a0=-1.125000e+01
a1=3.750000e-01
[CompenEquation]
N=0
[AZ]
min=30
max=990
INI
