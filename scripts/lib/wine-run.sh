#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine: wine-run.sh PROGRAM.exe [ARGS...]
# The Wine prefix is QUELVO_WINEPREFIX, made by scripts/lib/test-windows.sh for one run; the
# user's own prefix is never touched, so without it this refuses to run.
set -euo pipefail
if [[ -z ${QUELVO_WINEPREFIX:-} || ! -d ${QUELVO_WINEPREFIX} ]]; then
    echo "wine-run.sh: QUELVO_WINEPREFIX must name a prepared Wine prefix" \
        "(scripts/lib/test-windows.sh makes one)" >&2
    exit 2
fi
export WINEPREFIX=$QUELVO_WINEPREFIX WINEDEBUG=-all
exec wine "$@"
