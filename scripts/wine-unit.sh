#!/usr/bin/env bash
# The simulated unit on COM9 of the Windows test run, as CTest's fixture around the tests that
# need it: wine-unit.sh start [quelvo-sim options...] | stop
# It is the Linux program (QUELVO_NATIVE_SIM) keeping its terminal's link at QUELVO_WINE_COM9,
# which scripts/test-windows.sh maps to COM9.
set -euo pipefail
for name in QUELVO_NATIVE_SIM QUELVO_WINE_COM9; do
    if [[ -z ${!name:-} ]]; then
        echo "wine-unit.sh: $name is not set (scripts/test-windows.sh sets it)" >&2
        exit 2
    fi
done
pidfile=$QUELVO_WINE_COM9.pid
# How long the unit may take to make its terminal, in tenths of a second.
patience=100

case ${1:-} in
start)
    shift
    "$QUELVO_NATIVE_SIM" --link "$QUELVO_WINE_COM9" "$@" </dev/null >/dev/null 2>&1 &
    echo $! >"$pidfile"
    for ((i = 0; i < patience; ++i)); do
        [[ -e $QUELVO_WINE_COM9 ]] && exit 0
        kill -0 "$(cat "$pidfile")" 2>/dev/null || break
        sleep 0.1
    done
    echo "wine-unit.sh: the simulated unit made no terminal at $QUELVO_WINE_COM9" >&2
    exit 1
    ;;
stop)
    [[ -f $pidfile ]] || exit 0
    pid=$(cat "$pidfile")
    rm -f "$pidfile"
    kill "$pid" 2>/dev/null || true
    for ((i = 0; i < patience; ++i)); do
        kill -0 "$pid" 2>/dev/null || exit 0
        sleep 0.1
    done
    echo "wine-unit.sh: the simulated unit $pid did not end" >&2
    exit 1
    ;;
*)
    echo "usage: wine-unit.sh start [quelvo-sim options...] | stop" >&2
    exit 2
    ;;
esac
