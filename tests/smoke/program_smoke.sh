#!/usr/bin/env bash
# The program itself, as an operator starts it: quelvo --simulate with the sample maps, left
# running a few seconds, then ended by SIGTERM as a logout would. It must exit cleanly, stop
# the rotator and store the window placement in the profile.
#   program_smoke.sh PROGRAM FOLDER [--installed]
# With --installed the program is an installed one: it must keep its profile in the XDG
# configuration folder of a fresh home, making the folder, and find its installed help file.
set -euo pipefail
program=$1
maps=$2
installed=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
if [[ $installed == --installed ]]; then
    export HOME=$work/home
    unset QUELVO_PROFILE XDG_CONFIG_HOME
    mkdir "$HOME"
    profile=$HOME/.config/quelvo/quelvo.ini
    export QT_LOGGING_RULES="quelvo.ui.info=true"
else
    export QUELVO_PROFILE=$work/quelvo.ini
    profile=$QUELVO_PROFILE
fi

cd "$maps"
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
if [[ $installed == --installed ]]; then
    help=$(sed -n 's/^quelvo.ui: profile .* help //p' "$work/out.log")
    [[ $help == */share/quelvo/quelvo-help.html && -f $help ]] ||
        { echo "the installed help file was not found: '$help'"; exit 1; }
    echo "help file: $help"
fi
echo "quelvo ran, ended on SIGTERM and stored its placement in $profile"
