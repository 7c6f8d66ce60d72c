# shellcheck shell=bash
# Sourced by the scripts that run Windows programs under Wine beside helpers of their own (the
# Windows smoke tests, screenshots and benchmark):
#   source scripts/lib/wine-session.sh
# Gives $work, a folder removed on exit; started PID..., whose processes end on exit; within
# SECONDS COMMAND..., which waits for COMMAND to succeed; own_wine_prefix, a Wine prefix in
# $work with a virtual display for this script alone; test_wine_prefix, the test run's prefix
# (scripts/lib/test-windows.sh). A script may define session_cleanup, run on exit once those processes have ended.
work=$(mktemp -d "${TMPDIR:-/tmp}/quelvo-$(basename "$0" .sh).XXXXXX")
session_children=()
session_own_prefix=

started() { session_children+=("$@"); }

session_end() {
    # Wine's programs first, while their display is still there.
    if [[ -n $session_own_prefix ]]; then
        wineserver -k >/dev/null 2>&1 || true
    fi
    for child in "${session_children[@]}"; do
        kill "$child" 2>/dev/null || true
    done
    wait
    if declare -F session_cleanup >/dev/null; then
        session_cleanup || true
    fi
    if [[ -n $session_own_prefix ]]; then
        wineserver -w >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap session_end EXIT

within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# A fresh prefix with COM ports of its own, on a virtual display of its own; Wine draws the
# windows' frames itself, as Windows does, with no window manager to wait for.
own_wine_prefix() {
    export WINEPREFIX=$work/wine WINEDEBUG=-all
    session_own_prefix=$WINEPREFIX
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    started $!
    within 10 test -s "$work/display"
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
    WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
}

# The test run's prefix, display and COM9 (scripts/lib/test-windows.sh), and quelvo-sim at $sim.
test_wine_prefix() {
    if [[ -z ${QUELVO_WINEPREFIX:-} || -z ${QUELVO_WINE_COM9:-} || -z ${DISPLAY:-} ||
        ! -x ${sim:-} ]]; then
        echo "$(basename "$0"): needs QUELVO_WINEPREFIX and QUELVO_WINE_COM9" \
            "(scripts/lib/test-windows.sh), a DISPLAY and quelvo-sim at ${sim:-}" >&2
        exit 2
    fi
    export WINEPREFIX=$QUELVO_WINEPREFIX WINEDEBUG=-all
}
