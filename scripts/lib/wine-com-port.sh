#!/usr/bin/env bash
# Maps a COM port of a Wine prefix to a terminal: wine-com-port.sh PREFIX COM9 PATH
# PATH is a pseudo-terminal, or better the link the simulated unit keeps to its terminal
# (quelvo-sim --link PATH), which may be made after the mapping. Wine makes the port from
# HKLM\Software\Wine\Ports when its services start, and lists it in the system's port list, so
# the prefix's Wine is ended here: a Windows program started afterwards opens COM9 as the
# terminal behind PATH.
set -euo pipefail
if (($# != 3)) || [[ ! $2 =~ ^COM[0-9]+$ ]]; then
    echo "usage: wine-com-port.sh PREFIX COMn PATH" >&2
    exit 2
fi
WINEPREFIX=$1 WINEDEBUG=-all wine reg add 'HKLM\Software\Wine\Ports' /v "$2" /t REG_SZ /d "$3" \
    /f >/dev/null
WINEPREFIX=$1 wineserver -k
WINEPREFIX=$1 wineserver -w
