#!/usr/bin/env bash
# Builds the core and its tests for Windows with mingw-w64 (in build-win) and runs them under
# Wine, in a Wine prefix made for this run in a temporary folder and removed after it.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$SECONDS
scripts/build.sh build-win -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake"
# The serial tests talk to the native simulated unit (scripts/with-simulated-unit.sh).
QUELVO_TARGET=quelvo-sim scripts/build.sh build >/dev/null
built=$SECONDS

prefix=$(mktemp -d "${TMPDIR:-/tmp}/quelvo-wine.XXXXXX")
cleanup() {
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
    rm -rf "$prefix"
}
trap cleanup EXIT
export QUELVO_WINEPREFIX=$prefix
# No Mono or Gecko: nothing here needs them, and their installers would ask.
WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
# COM9 is the simulated unit's pseudo-terminal, through the link the serial tests keep there;
# the prefix's devices are made when Wine next starts.
WINEPREFIX=$prefix WINEDEBUG=-all wine reg add 'HKLM\Software\Wine\Ports' /v COM9 /t REG_SZ \
    /d "$prefix/unit" /f >/dev/null
WINEPREFIX=$prefix wineserver -w
booted=$SECONDS

ctest --test-dir build-win --output-on-failure -j "$(nproc)"
echo "Windows stage: build $((built - started)) s, Wine prefix $((booted - built)) s," \
    "tests $((SECONDS - booted)) s"
