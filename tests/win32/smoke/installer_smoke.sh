#!/usr/bin/env bash
# The installer as an operator or a deployment tool runs it, silently (/S), in the test run's
# Wine prefix (scripts/lib/test-windows.sh):
#   installer_smoke.sh SETUP.exe VERSION DRIVER.exe
# - it installs into Program Files with a Start-menu entry and the uninstaller's entry in the
#   system's list of programs, and both manuals;
# - /LANGUAGE=en or ja chooses its language without asking, and it writes that into the
#   profile as [UI] language: a new profile is that section alone, a profile without the key
#   gets it with every other byte kept (its line ends, texts in UTF-8 or code page 932), a
#   profile that names a language keeps it; another /LANGUAGE= is refused before anything is
#   installed;
# - the installed program starts on COM9 against the simulated unit, keeps its profile in
#   %APPDATA%\Quelvo\quelvo.ini (not beside itself, though Wine lets it write there) and
#   closes on WM_CLOSE;
# - the uninstaller (the entry's QuietUninstallString) removes the program, its folder, the
#   Start-menu entry and the list's entry, and leaves the profile.
set -euo pipefail
setup=$1
version=$2
driver=$3
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
sim=${QUELVO_NATIVE_SIM:-$root/build/sim/quelvo-sim}
# shellcheck source=scripts/lib/wine-session.sh
source "$root/scripts/lib/wine-session.sh"
test_wine_prefix
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quelvo'
folder=$WINEPREFIX/drive_c/Program\ Files/Quelvo
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Quelvo.lnk
appdata=$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')
profile=$(winepath -u "$appdata\\Quelvo\\quelvo.ini" | tr -d '\r')
# A failed run leaves the prefix as it found it, for the tests after it.
session_cleanup() {
    if [[ -e $folder/uninstall.exe ]]; then
        wine "$folder/uninstall.exe" /S '_?=C:\Program Files\Quelvo' || true
        rm -rf "$folder"
    fi
    rm -rf "$(dirname "$profile")"
}
fail() {
    echo "FAIL: $*"
    exit 1
}
# The value of one entry of the uninstaller's key, from the 64-bit view.
entry() { wine reg query "$key" /v "$1" /reg:64 | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }

status=0
wine "$setup" /S /LANGUAGE=fr || status=$?
((status == 2)) || fail "/LANGUAGE=fr: the installer exited with $status"
[[ ! -e $folder ]] || fail "/LANGUAGE=fr installed nonetheless"

rm -rf "$(dirname "$profile")"
wine "$setup" /S /LANGUAGE=en || fail "the installer exited with $?"
for file in quelvo.exe quelvo-help.html quelvo-help.en.html quelvo-help.css uninstall.exe \
    data/world-atlas/countries-50m.json data/world-atlas/countries-10m.json \
    data/country-files/cty.dat licences/country-files.txt licences/Quelvo.txt licences/Hamlib.txt \
    licences/LGPL-2.1.txt licences/OpenSSL.txt licences/Boost.txt; do
    [[ -f $folder/$file ]] || fail "not installed: $file"
done
[[ -f $shortcut ]] || fail "no Start-menu entry"
[[ $(entry DisplayName) == Quelvo ]] || fail "DisplayName '$(entry DisplayName)'"
[[ $(entry DisplayVersion) == "$version" ]] || fail "DisplayVersion '$(entry DisplayVersion)'"
[[ -n $(entry Publisher) ]] || fail "no Publisher"
[[ $(entry DisplayIcon) == 'C:\Program Files\Quelvo\quelvo.exe,0' ]] || fail "DisplayIcon"
[[ $(entry UninstallString) == '"C:\Program Files\Quelvo\uninstall.exe"' ]] ||
    fail "UninstallString '$(entry UninstallString)'"
quiet=$(entry QuietUninstallString)
[[ $quiet == '"C:\Program Files\Quelvo\uninstall.exe" /S' ]] || fail "QuietUninstallString '$quiet'"
size=$(($(entry EstimatedSize)))
((size > 1000)) || fail "EstimatedSize $size KiB"
echo "installed: files, Start-menu entry, list entry ($size KiB)"

# The profile after an installation: made by it, or the operator's as the rows give it
# (printf formats: the language chosen, the profile before, the profile after).
# shellcheck disable=SC2059
same_bytes() { cmp -s "$profile" <(printf "$1") || fail "$2: the profile is $(od -c "$profile")"; }
same_bytes '[UI]\r\nlanguage=en\r\n' "a new profile"
rows=(
    'ja|[Settings]\ncom_p=8\n[STR]\nMAP1=世界|[Settings]\ncom_p=8\n[STR]\nMAP1=世界\n[UI]\nlanguage=ja\n'
    'en|[STR]\r\nMAP1=\x90\xa2\x8a\x45\r\n[ ui ]\r\n; chosen later\r\nx=1\r\n|[STR]\r\nMAP1=\x90\xa2\x8a\x45\r\n[ ui ]\r\nlanguage=en\r\n; chosen later\r\nx=1\r\n'
    'en|[UI]\nLanguage = "ja"\n|[UI]\nLanguage = "ja"\n'
)
for row in "${rows[@]}"; do
    IFS='|' read -r language before after <<<"$row"
    # shellcheck disable=SC2059
    printf "$before" >"$profile"
    wine "$setup" /S /LANGUAGE="$language" || fail "the installer exited with $?"
    same_bytes "$after" "/LANGUAGE=$language over $before"
done
echo "the language chosen is in the profile, and an operator's own choice stays"

# The operator's profile, as an earlier run left it: COM9, where the simulated unit answers.
mkdir -p "$(dirname "$profile")"
printf '[Settings]\ncom_p=8\n' >"$profile"
"$sim" --link "$QUELVO_WINE_COM9" --noise 0 >/dev/null &
started $!
within 10 test -e "$QUELVO_WINE_COM9" || fail "the simulated unit did not start"
wine "C:\\Program Files\\Quelvo\\quelvo.exe" &
program=$!
started "$program"
wine "$driver" wait COM9 60 | tr -d '\r' || fail "the installed program showed no window on COM9"
wine "$driver" close COM9 | tr -d '\r'
within 20 bash -c "! kill -0 $program 2>/dev/null" || fail "the installed program did not end"
wait "$program" || fail "the installed program exited with $?"
grep -q '^mainright=' "$profile" || fail "no placement stored in $profile"
[[ ! -e $folder/quelvo.ini ]] || fail "the installed program kept a profile beside itself"
echo "the installed program ran and stored its placement in $appdata\\Quelvo\\quelvo.ini"

# As the list's entry says: the quoted program, then its arguments. The uninstaller copies
# itself away and returns at once; its copy does the work.
uninstaller=${quiet#\"}
uninstaller=${uninstaller%%\"*}
read -r -a arguments <<<"${quiet#*\" }"
wine "$uninstaller" "${arguments[@]}" || fail "the uninstaller exited with $?"
within 60 bash -c "[[ ! -e '$folder' ]]" || fail "the program's folder is still there: $(ls "$folder")"
[[ ! -e $shortcut ]] || fail "the Start-menu entry is still there"
if wine reg query "$key" /reg:64 >/dev/null 2>&1; then
    fail "the list's entry is still there"
fi
grep -q '^mainright=' "$profile" || fail "the profile went with the program"
echo "uninstalled: the program, its folder and entries are gone, the profile stays"
