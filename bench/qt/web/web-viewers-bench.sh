#!/usr/bin/env bash
# Fifty pages watching the web remote while an operator drives the simulated unit through it:
# the time from the unit's AD reply on the wire to each watcher's state with that bearing
# (median, p99), the states each watcher got a second, and the window's polls a second before
# and while they watch, the window polling ten times a second (bench/qt/web/web_viewers.py
# prints the figures).
#   bench/qt/web/web-viewers-bench.sh [SECONDS, default 30] [WATCHERS, default 50]
# Needs the Linux build (build/, scripts/lib/build.sh build). The program runs on Qt's offscreen
# platform with the profile of the web remote's tests (tests/support/web_remote_session.sh).
set -euo pipefail
cd "$(dirname "$0")/../../.."
root=$PWD
for needed in build/app/quelvo build/sim/quelvo-sim; do
    [[ -x $needed ]] || { echo "web-viewers-bench.sh: build $needed first" >&2; exit 2; }
done
# shellcheck source=scripts/lib/session.sh
source scripts/lib/session.sh
# shellcheck source=tests/support/web_remote_session.sh
source tests/support/web_remote_session.sh
export QT_QPA_PLATFORM=offscreen QUELVO_PROFILE=$work/quelvo.ini
web_unit_start "$work/port"
web_viewers=1
web_port=$(free_port SOCK_STREAM)
web_poll_period=1
web_profile COM7 "$work/port" >"$QUELVO_PROFILE"
(cd "$work" && exec "$root/build/app/quelvo") >"$work/program.log" 2>&1 &
started $!
QUELVO_BENCH_SECONDS=${1:-30} QUELVO_BENCH_WATCHERS=${2:-50} \
    web_run "$root/bench/qt/web/web_viewers.py"
