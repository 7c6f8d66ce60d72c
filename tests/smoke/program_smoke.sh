#!/usr/bin/env bash
# The program itself, as an operator starts it: quelvo --simulate with the demo's starting
# profile (a station and its generated maps), left running a few seconds, then ended by
# SIGTERM as a logout would. It must exit cleanly, stop the rotator and store the window
# placement in the profile.
set -euo pipefail
program=$1
starting_profile=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUELVO_PROFILE=$work/quelvo.ini
export QT_QPA_PLATFORM=offscreen

"$starting_profile" >"$QUELVO_PROFILE"
cd "$work"
"$program" --simulate >"$work/out.log" 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" || { cat "$work/out.log"; echo "quelvo ended on its own"; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
cat "$work/out.log"
[[ $status -eq 0 ]] || { echo "quelvo exited with $status after SIGTERM"; exit 1; }
grep -q '^mainright=' "$QUELVO_PROFILE" || { echo "no placement stored"; cat "$QUELVO_PROFILE"; exit 1; }
echo "quelvo ran, ended on SIGTERM and stored its placement"
