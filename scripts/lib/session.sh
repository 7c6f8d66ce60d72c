# shellcheck shell=bash
# Sourced by the scripts that run the program beside helpers of their own (the smoke tests,
# screenshots and benchmarks; scripts/lib/wine-session.sh adds what Wine needs):
#   source scripts/lib/session.sh
# Gives $work, a folder removed on exit; started PID..., whose processes end on exit; within
# SECONDS COMMAND..., which waits for COMMAND to succeed; own_display, a virtual X display for
# this script alone; free_port TYPE, a loopback port reserved for this script. A script may
# define session_cleanup, run on exit once those processes have ended.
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
    if [[ -s $work/ports ]]; then
        xargs rmdir <"$work/ports" 2>/dev/null || true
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

# A loopback port that is free for TYPE (SOCK_STREAM or SOCK_DGRAM), kept for this script until
# it ends. It is drawn from below the kernel's ephemeral range, which bind to port 0 and outgoing
# connections take from, and reserved in a folder that every script running at once shares, so
# that no other one takes it between this check and the listener's start.
free_port() {
    local folder=${TMPDIR:-/tmp}/quelvo-ports port attempt
    mkdir -p "$folder"
    for ((attempt = 0; attempt < 500; attempt++)); do
        port=$((20000 + RANDOM % 12000))
        mkdir "$folder/$port" 2>/dev/null || continue
        echo "$folder/$port" >>"$work/ports"
        if python3 -c 'import socket, sys
socket.socket(socket.AF_INET, getattr(socket, sys.argv[1])).bind(("127.0.0.1", int(sys.argv[2])))
' "$1" "$port" 2>/dev/null; then
            echo "$port"
            return 0
        fi
    done
    echo "no free loopback port" >&2
    return 1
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
