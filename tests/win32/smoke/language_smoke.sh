#!/usr/bin/env bash
# The program's language as an operator meets it: quelvo.exe from the unpacked zip (its profile
# beside it), under Wine on the test run's display (scripts/lib/test-windows.sh), on its own
# simulated unit (--simulate), driven by DRIVER.exe:
#   language_smoke.sh quelvo-VERSION-win64.zip DRIVER.exe
# - with --language en the main window shows its English captions;
# - Japanese, then English, chosen from the context menu with the keyboard (a right-click, then
#   L and J or E) show the open window in that language at once, and each is kept in the
#   profile as [UI] language;
# - the next start, without the option, shows the language kept: English.
set -euo pipefail
zip=$1
driver=$2
root=$(cd "$(dirname "$0")/../../.." && pwd)
# shellcheck source=scripts/lib/wine-session.sh
source "$root/scripts/lib/wine-session.sh"
test_wine_prefix
# The Settings button, which reads otherwise in each language (core/text/Texts.cpp).
settings=1004
settings_en=Setup
settings_ja=設定
# The port the simulated unit is opened as: its name in the title tells this program's window
# from those of the tests running beside it.
com_p=16
port=COM17
# A caption changes as the menu's choice is handled: only a fault waits this long.
caption_wait=10

fail() {
    echo "FAIL: $*"
    echo "--- the profile:"
    cat "$folder/quelvo.ini"
    exit 1
}
driver() { wine "$driver" "$@" | tr -d '\r'; }
caption() { driver text "$port" "$settings"; }
caption_is() { [[ $(caption) == "$1" ]]; }
# [UI] language as the profile holds it (its names read without regard to case).
ui_language() {
    awk -F= '/^[[:space:]]*\[/ { ui = tolower($0) ~ /^[[:space:]]*\[ui\]/ }
        ui && tolower($1) ~ /^[[:space:]]*language[[:space:]]*$/ { value = $2 }
        END { gsub(/[[:space:]\r]/, "", value); print value }' "$folder/quelvo.ini"
}

program_start() {
    (cd "$folder" && exec wine quelvo.exe --simulate "$@") >"$work/program.log" 2>&1 &
    program_pid=$!
    started "$program_pid"
    driver wait "$port" 60 >/dev/null || fail "no main window on $port"
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
program_close() {
    local status=0
    driver close "$port" >/dev/null
    within 20 program_ended || fail "the program did not end"
    wait "$program_pid" || status=$?
    ((status == 0)) || fail "the program exited with $status"
}
# Chooses language KEY (J, E) from the menu; the button then reads CAPTION and the profile CODE.
choose_language() {
    local said
    said=$(driver menu "$port" "L$1") || fail "choosing L, then $1, from the context menu: $said"
    within "$caption_wait" caption_is "$2" ||
        fail "after $1 from the menu the Settings button reads '$(caption)', not '$2'"
    [[ $(ui_language) == "$3" ]] || fail "after $1 from the menu [UI] language is '$(ui_language)'"
}

unzip -q "$zip" -d "$work/unpacked"
folder=$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -type d)
printf '[Settings]\ncom_p=%d\n' "$com_p" >"$folder/quelvo.ini"

program_start --language en
caption_is "$settings_en" || fail "with --language en the Settings button reads '$(caption)'"
echo "--language en: the Settings button reads $settings_en"
choose_language J "$settings_ja" ja
choose_language E "$settings_en" en
echo "Japanese, then English, from the menu: the button read $settings_ja, then $settings_en;" \
    "the profile keeps en"
program_close

program_start
caption_is "$settings_en" || fail "the next start shows the Settings button as '$(caption)'"
echo "the next start, without the option: $settings_en"
program_close
