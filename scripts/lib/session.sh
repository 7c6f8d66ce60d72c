# shellcheck shell=bash
# Sourced by the scripts that run the program beside helpers of their own (the smoke tests,
# screenshots and benchmarks; scripts/lib/wine-session.sh adds what Wine needs):
#   source scripts/lib/session.sh
# Gives $work, a folder removed on exit; started PID..., whose processes end on exit; within
# SECONDS COMMAND..., which waits for COMMAND to succeed; own_display, a virtual X display for
# this script alone. A script may define session_cleanup, run on exit once those processes
# have ended.
work=$(mktemp -d "${TMPDIR:-/tmp}/quelvo-$(basename "$0" .sh).XXXXXX")
session_children=()

started() { session_children+=("$@"); }

session_end() {
    if declare -F session_before_end >/dev/null; then
        session_before_end
    fi
    for child in "${session_children[@]}"; do
        kill "$child" 2>/dev/null || true
    done
    wait
    if declare -F session_cleanup >/dev/null; then
        session_cleanup || true
    fi
    if declare -F session_after_end >/dev/null; then
        session_after_end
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

# Without a window manager: Wine draws the windows' frames itself, as Windows does, and a Qt
# window is its client area alone.
own_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    started $!
    within 10 test -s "$work/display"
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
}
