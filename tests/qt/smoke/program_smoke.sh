#!/usr/bin/env bash
# The program itself, as an operator starts it: quelvo --simulate, left running a few seconds,
# then ended by SIGTERM as a logout would. It must exit cleanly, stop the rotator and store the
# window placement in the profile.
#   program_smoke.sh PROGRAM STARTING_PROFILE_SCRIPT
#       starts with the demo's profile (a station and its generated maps);
#   program_smoke.sh PROGRAM --installed
#       an installed program on a fresh home: it must keep its profile in the XDG
#       configuration folder, making the folder, and find its installed help file.
set -euo pipefail
program=$1
mode=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
if [[ $mode == --installed ]]; then
    export HOME=$work/home
    unset QUELVO_PROFILE XDG_CONFIG_HOME
    mkdir "$HOME"
    profile=$HOME/.config/quelvo/quelvo.ini
    export QT_LOGGING_RULES="quelvo.ui.info=true"
else
    export QUELVO_PROFILE=$work/quelvo.ini
    profile=$QUELVO_PROFILE
    "$mode" >"$profile"
fi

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
[[ -f $profile ]] || { echo "no profile at $profile"; exit 1; }
grep -q '^mainright=' "$profile" || { echo "no placement stored"; cat "$profile"; exit 1; }
if [[ $mode == --installed ]]; then
    help=$(sed -n 's/^quelvo.ui: profile .* help //p' "$work/out.log")
    [[ $help == */share/quelvo/quelvo-help.html && -f $help ]] ||
        { echo "the installed help file was not found: '$help'"; exit 1; }
    echo "help file: $help"
fi
echo "quelvo ran, ended on SIGTERM and stored its placement in $profile"
