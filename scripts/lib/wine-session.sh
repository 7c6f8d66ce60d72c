# shellcheck shell=bash
# Sourced by the scripts that run Windows programs under Wine beside helpers of their own (the
# Windows smoke tests, screenshots and benchmark):
#   source scripts/lib/wine-session.sh
# Gives what scripts/lib/session.sh gives, and own_wine_prefix, a Wine prefix in $work with a
# virtual display for this script alone; test_wine_prefix, the test run's prefix
# (scripts/lib/test-windows.sh).
# shellcheck source=scripts/lib/session.sh
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
session_own_prefix=

# Wine's programs first, while their display is still there.
session_before_end() {
    if [[ -n $session_own_prefix ]]; then
        wineserver -k >/dev/null 2>&1 || true
    fi
}

session_after_end() {
    if [[ -n $session_own_prefix ]]; then
        wineserver -w >/dev/null 2>&1 || true
    fi
}

# A fresh prefix with COM ports of its own, on a virtual display of its own.
own_wine_prefix() {
    export WINEPREFIX=$work/wine WINEDEBUG=-all
    session_own_prefix=$WINEPREFIX
    own_display
    WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
}

# The test run's prefix, display and COM9 (scripts/lib/test-windows.sh), and quelvo-sim at $sim
# when the script names one.
test_wine_prefix() {
    if [[ -z ${QUELVO_WINEPREFIX:-} || -z ${QUELVO_WINE_COM9:-} || -z ${DISPLAY:-} ||
        (-n ${sim+set} && ! -x $sim) ]]; then
        echo "$(basename "$0"): needs QUELVO_WINEPREFIX and QUELVO_WINE_COM9" \
            "(scripts/lib/test-windows.sh), a DISPLAY and quelvo-sim at ${sim:-}" >&2
        exit 2
    fi
    export WINEPREFIX=$QUELVO_WINEPREFIX WINEDEBUG=-all
}
