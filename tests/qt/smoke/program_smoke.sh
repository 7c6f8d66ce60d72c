#!/usr/bin/env bash
# The program itself, as an operator starts it: quelvo --simulate, left running a few seconds,
# then ended by SIGTERM as a logout would. It must exit cleanly, stop the rotator and store the
# window placement in the profile.
#   program_smoke.sh PROGRAM STARTING_PROFILE_SCRIPT
#       starts with the demo's profile (a station and its generated maps);
#   program_smoke.sh PROGRAM --installed
#       an installed program on a fresh home: it must keep its profile in the XDG
#       configuration folder, making the folder, and find its installed help file;
#   program_smoke.sh PROGRAM --language POINTS
#       on a virtual display, driven with xdotool (POINTS is qt_smoke_points): --language en
#       shows the About box in English for that run without storing it; English chosen from the
#       window's menu with its access keys is stored as [UI] language, and the next start
#       without the option is in English.
set -euo pipefail
program=$1
mode=$2
# The checks that `within` calls look unreachable to shellcheck.
# shellcheck disable=SC2317
if [[ $mode == --language ]]; then
    points=$3
    root=$(cd "$(dirname "$0")/../../.." && pwd)
    # shellcheck source=scripts/lib/session.sh
    source "$root/scripts/lib/session.sh"
    # shellcheck source=tests/qt/smoke/main_window.sh
    source "$root/tests/qt/smoke/main_window.sh"
    export QT_QPA_PLATFORM=xcb QUELVO_PROFILE=$work/quelvo.ini
    "$root/scripts/lib/starting-profile.sh" >"$QUELVO_PROFILE"
    fail() {
        echo "$1"
        cat "$work/program.log" "$QUELVO_PROFILE"
        exit 1
    }
    start() {
        "$program" --simulate "$@" >>"$work/program.log" 2>&1 &
        program_pid=$!
        started "$program_pid"
        within 30 main_window || fail "no main window"
    }
    # The About box, opened with the menu's access key A, is titled $1; Enter closes it.
    about_is() {
        menu_key a || fail "no context menu"
        within 10 titled_shown "^$1\$" || fail "no window titled '$1'"
        key_closes "^$1\$" Return || fail "the About box stayed"
    }
    stored_english() { grep -q '^language=en' "$QUELVO_PROFILE"; }

    cd "$work"
    own_display
    start --language en
    about_is "About Quelvo"
    ! grep -q '^language=' "$QUELVO_PROFILE" || fail "--language was stored in the profile"
    # Language, then English, from the submenu that L opens.
    before=$(visible_windows)
    menu_key l || fail "no context menu"
    key_into_next_window e "$((before + 1))" || fail "no language submenu"
    within 10 stored_english || fail "English chosen from the menu was not stored"
    kill -TERM "$program_pid"
    wait "$program_pid" || fail "quelvo exited with $? after SIGTERM"
    start
    about_is "About Quelvo"
    echo "--language en and the stored choice both show the windows in English"
    exit 0
fi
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
