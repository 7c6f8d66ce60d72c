#!/usr/bin/env bash
# The program's command line as a packager and an operator meet it, on a machine without a
# display: --help and --version answer and exit 0, a wrong option or argument prints the
# usage and exits non-zero, and none of them needs the window's platform.
set -uo pipefail
program=$1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failures=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# expect STATUS PATTERN STREAM ARGS...: the exit status, and a line the stream must hold.
expect() {
    local status=$1 pattern=$2 stream=$3
    shift 3
    local out err code
    out=$("$program" "$@" 2>"$errors")
    code=$?
    err=$(<"$errors")
    local text=$out
    [[ $stream == stderr ]] && text=$err
    if [[ $code -ne $status ]] || ! grep -qE -- "$pattern" <<<"$text"; then
        echo "FAIL: quelvo $* exited $code (expected $status); $stream was:"
        echo "$text"
        failures=$((failures + 1))
    fi
}

expect 0 '--simulate' stdout --help
expect 0 '--simulate' stdout -h
expect 0 '^Quelvo [0-9]+\.[0-9]+\.[0-9]+$' stdout --version
expect 2 "Unknown option 'bogus'" stderr --bogus
expect 2 'Usage: .*quelvo' stderr --bogus
expect 2 "unexpected argument 'extra'" stderr extra
expect 0 '^Quelvo ' stdout -platform offscreen --version
expect 0 '^usage: quelvo --make-map' stdout --make-map --help
expect 0 '--track <sun\|moon>' stdout --help
expect 2 "--track takes sun or moon, not 'mars'" stderr --track mars
expect 2 "--track takes sun or moon, not 'Sun'" stderr --track=Sun

[[ $failures -eq 0 ]] && echo "command line: every case answered without a display"
exit $((failures > 0))
