#!/usr/bin/env bash
# quelvo --web-password as an operator runs it, for the smoke tests of both shells:
#   web_password_cases.sh PATHS PROGRAM [ARGS...]
# PATHS is posix, or windows when the program runs under Wine and takes the profile's path as
# Z:\...; PROGRAM [ARGS...] starts it (the Win32 one through scripts/lib/wine-run.sh).
# A password piped in is stored in a real profile (QUELVO_PROFILE) as a scrypt hash of exactly
# that line, which Python's hashlib checks, with the profile's other lines kept and the password
# itself nowhere in the file or in what the program prints; an empty or short line and no input
# at all are refused with exit code 2 and the profile left as it was.
set -uo pipefail
paths=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
profile=$work/quelvo.ini
profile_for_program=$profile
if [[ $paths == windows ]]; then
    profile_for_program="Z:${profile//\//\\}"
fi

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# run INPUT: the program with INPUT on its standard input (none at all when INPUT is "-").
run() {
    local input=$1
    shift
    if [[ $input == - ]]; then
        QUELVO_PROFILE=$profile_for_program "$@" --web-password </dev/null >"$work/out" 2>"$work/err"
    else
        printf '%s' "$input" | QUELVO_PROFILE=$profile_for_program "$@" --web-password \
            >"$work/out" 2>"$work/err"
    fi
}

# The [Web] password of the profile, verified against PASSWORD by scrypt itself.
verify() {
    /usr/bin/python3 - "$1" "$profile" <<'PYTHON'
import base64, configparser, hashlib, sys
password, path = sys.argv[1], sys.argv[2]
ini = configparser.ConfigParser(interpolation=None)
ini.read(path, encoding="utf-8")
encoded = ini["Web"]["password"]
_, scheme, cost, salt, digest = encoded.split("$")
params = dict(item.split("=") for item in cost.split(","))
unpad = lambda text: base64.b64decode(text + "=" * (-len(text) % 4))
made = hashlib.scrypt(password.encode(), salt=unpad(salt), n=2 ** int(params["ln"]),
                      r=int(params["r"]), p=int(params["p"]), maxmem=512 * 1024 * 1024,
                      dklen=len(unpad(digest)))
sys.exit(0 if scheme == "scrypt" and made == unpad(digest) else 1)
PYTHON
}

printf '[Settings]\ncom_p=3\n' >"$profile"
password='correct horse 電池 staple'
run "$password"$'\n' "$@"
code=$?
[[ $code -eq 0 ]] || fail "a good password exited $code: $(cat "$work/err")"
grep -q '^password=\$scrypt\$ln=17,r=8,p=1\$' "$profile" || fail "no hash stored: $(cat "$profile")"
verify "$password" || fail "the stored hash is not of the line piped in"
grep -q '^com_p=3' "$profile" || fail "the profile's other lines were lost"
for where in "$profile" "$work/out" "$work/err"; do
    grep -qF 'correct horse' "$where" && fail "the password shows in $where"
done

# A line ended by CR LF, as a Windows pipe may give it, is the same password.
run "$password"$'\r\n' "$@"
verify "$password" || fail "a CR LF line was not stored as the same password"

stored=$(cat "$profile")
for refused in $'\n' $'seven77\n' -; do
    run "$refused" "$@"
    code=$?
    [[ $code -eq 2 ]] || fail "input '${refused//$'\n'/\\n}' exited $code (expected 2)"
    [[ -s $work/err ]] || fail "input '${refused//$'\n'/\\n}' said nothing on standard error"
    [[ $(cat "$profile") == "$stored" ]] || fail "input '${refused//$'\n'/\\n}' changed the profile"
done
run $'seven77\n' "$@"
grep -q '8 characters' "$work/err" || fail "a short password's refusal names no length"

# Typed on a terminal, the password is not shown (on Linux: a pseudo-terminal; Wine's console
# is not one).
if [[ $paths == posix ]]; then
    QUELVO_PROFILE=$profile_for_program /usr/bin/python3 - "$@" <<'PYTHON' >"$work/terminal" 2>&1 ||
import os, pty, select, sys, time
pid, terminal = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], sys.argv[1:] + ["--web-password"])
seen = b""
def read_until(done, seconds=20):
    global seen
    end = time.monotonic() + seconds
    while not done() and time.monotonic() < end:
        if select.select([terminal], [], [], 0.1)[0]:
            try:
                seen += os.read(terminal, 1024)
            except OSError:
                break
read_until(lambda: b"password: " in seen)
os.write(terminal, b"typed on a terminal\n")
read_until(lambda: b"stored" in seen)
_, status = os.waitpid(pid, 0)
print(seen.decode(errors="replace"))
sys.exit(0 if os.WEXITSTATUS(status) == 0 and b"typed on" not in seen and b"stored" in seen else 1)
PYTHON
        fail "typed on a terminal: $(cat "$work/terminal")"
    verify 'typed on a terminal' || fail "the password typed on a terminal was not stored"
fi

[[ $failures -eq 0 ]] && echo "web password: stored as its hash, refusals left the profile alone"
exit $((failures > 0))
