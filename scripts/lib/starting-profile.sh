#!/usr/bin/env bash
# Prints a starting profile for the simulated unit: a calibration that roughly matches it
# (AD 30 at north, 990 a full turn later), so that the needle moves and a click on the map
# turns the antenna; a station in Tokyo with its three maps generated around it.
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
MAP1=世界
MAP2=広域
MAP3=近隣
INI
