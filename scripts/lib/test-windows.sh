#!/usr/bin/env bash
# Builds the core and its tests for Windows with mingw-w64 (in build-win) and runs them under
# Wine, in a Wine prefix made for this run in a temporary folder and removed after it.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/lib/install-deps.sh

started=$SECONDS
# The simulated unit that Windows tests reach on COM9 runs on the Linux side.
QUELVO_TARGET=quelvo-sim scripts/lib/build.sh build
export QUELVO_NATIVE_SIM=$PWD/build/sim/quelvo-sim
scripts/lib/build-windows.sh
built=$SECONDS

prefix=$(mktemp -d "${TMPDIR:-/tmp}/quelvo-wine.XXXXXX")
# The shell's windows need a display: a virtual one for this run, which prints its number.
displayNumber=$(mktemp "${TMPDIR:-/tmp}/quelvo-display.XXXXXX")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayNumber" 2>/dev/null &
xvfb=$!
cleanup() {
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
    rm -rf "$prefix"
    kill "$xvfb" 2>/dev/null || true
    rm -f "$displayNumber"
}
trap cleanup EXIT
while [[ ! -s $displayNumber ]]; do
    kill -0 "$xvfb" || { echo "test-windows.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
export DISPLAY=:$(head -n 1 "$displayNumber")
export QUELVO_WINEPREFIX=$prefix
# No Mono or Gecko: nothing here needs them, and their installers would ask.
WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
# Windows the X server's (absent) window manager does not manage: without one, Wine waits two
# seconds for each managed window to go.
WINEPREFIX=$prefix WINEDEBUG=-all wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed \
    /d N /f >/dev/null 2>&1
# Faces of Windows that this prefix lacks, replaced by installed ones of their kind: the
# templates' dialog font, Japanese Windows' own, by a proportional Japanese face (from
# fonts-ipafont-gothic), so that the windows draw their Japanese texts and the caption tests
# measure glyphs rather than a Latin face's blanks; and the face the system's GUI font names by
# the Latin face it fell back to, which with a Japanese face at hand would fall back to one that
# GDI+ cannot draw.
for replacement in 'MS UI Gothic=IPAPGothic' 'Tahoma=Liberation Sans'; do
    WINEPREFIX=$prefix WINEDEBUG=-all wine reg add 'HKCU\Software\Wine\Fonts\Replacements' \
        /v "${replacement%%=*}" /d "${replacement#*=}" /f >/dev/null 2>&1
done
# COM9 is the terminal behind this link: a test's peer on the Linux side (the simulated unit,
# quelvo-sim --link "$QUELVO_WINE_COM9") makes it.
export QUELVO_WINE_COM9=$prefix/com9
scripts/lib/wine-com-port.sh "$prefix" COM9 "$QUELVO_WINE_COM9"
# One server and one set of Wine's services for the whole run, rather than one started by each
# test; started here, the services keep no test's output open. The server's own reports (a
# dump of the objects a process leaves behind) would bury the tests' output.
WINEPREFIX=$prefix wineserver -p >/dev/null 2>&1
WINEPREFIX=$prefix WINEDEBUG=-all wineboot >/dev/null 2>&1
booted=$SECONDS

ctest --test-dir build-win --output-on-failure -j "$(nproc)"
# The zip and the installer that the build made with the program, tested above, for the taking.
if compgen -G "build-win/packaging/windows/quelvo-*-setup.exe" >/dev/null; then
    scripts/package-windows.sh --built
fi
echo "Windows stage: build $((built - started)) s, Wine prefix $((booted - built)) s," \
    "tests $((SECONDS - booted)) s"
