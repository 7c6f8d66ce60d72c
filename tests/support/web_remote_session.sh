# shellcheck shell=bash
# The web remote's tests of both shells: the simulated unit on a pseudo-terminal behind the
# wire tap, a profile with the [Web] section, and the checks of one group run by Debian's
# Python against the running program. Sourced, after scripts/lib/session.sh, by the scripts that
# say how their program is started:
#   web_unit_start LINK        quelvo-sim behind the tap, whose terminal LINK becomes
#   web_profile COM DEVICE     prints the profile: the starting profile, the unit on port COM
#                              (and [Ports] COM=DEVICE when DEVICE is given) polled every
#                              $web_poll_period x 100 ms, the [Web] section
#                              from $web_port, $web_viewers, $web_idle and $web_tls_folder (none
#                              without $web_port), two presets and a park bearing
#   web_run SCRIPT             runs the Python SCRIPT against the program, once it answers on
#                              $web_port (at once without one), with what it needs to reach it
#                              in the environment (tests/support/web_remote.py)
# $work/wire.log is the tap's log, $work/program.log the program's output.
# $work comes from scripts/lib/session.sh.
# shellcheck disable=SC2154
web_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
web_sim=${QUELVO_NATIVE_SIM:-$web_root/build/sim/quelvo-sim}
web_python=/usr/bin/python3
web_password="correct horse $RANDOM"
web_port=
web_viewers=0
# The window polls every 200 ms ([Read] period, x 100 ms), so that a go-to stops close to its aim.
web_poll_period=2
web_idle=1800
web_tls_folder=
# The unit turns briskly and stops dead, so that a go-to ends close to its aim; its position
# voltage is the straight line the starting profile's calibration expects.
web_unit_options=(--speed 20 --coast 0 --curve linear --noise 0 --start 180)
# The presets the page offers: a bearing and a locator.
web_presets=$'[Presets]\nname1=East\nplace1=90\nname2=JA1\nplace2=QM05\n[Park]\nbearing=200'

web_unit_start() {
    local link=$1
    "$web_sim" --link "$work/unit" "${web_unit_options[@]}" >/dev/null &
    started $!
    within 10 test -e "$work/unit" || { echo "quelvo-sim did not start"; exit 1; }
    "$web_python" "$web_root/tests/support/wire_tap.py" "$link" "$work/unit" "$work/wire.log" &
    started $!
    within 10 test -e "$link" || { echo "the wire tap did not start"; exit 1; }
}

# A salted scrypt hash in the profile's form, of a lower cost than the program's own: the
# checks sign in often.
web_password_hash() {
    "$web_python" - "$1" <<'PYTHON'
import base64, hashlib, os, sys
salt = os.urandom(16)
digest = hashlib.scrypt(sys.argv[1].encode(), salt=salt, n=1 << 12, r=8, p=1, dklen=32)
text = lambda data: base64.b64encode(data).decode().rstrip("=")
print(f"$scrypt$ln=12,r=8,p=1${text(salt)}${text(digest)}")
PYTHON
}

web_profile() {
    local com=$1 device=${2:-}
    "$web_root/scripts/lib/starting-profile.sh"
    # com_p counts from 0 for COM1.
    printf '[Settings]\ncom_p=%s\n' "$((${com#COM} - 1))"
    if [[ -n $device ]]; then
        printf '[Ports]\n%s=%s\n' "$com" "$device"
    fi
    printf '%s\n[Read]\nperiod=%s\n' "$web_presets" "$web_poll_period"
    [[ -n $web_port ]] || return 0
    printf '[Web]\nenabled=1\naddress=127.0.0.1\nport=%s\nviewers=%s\nidle_timeout=%s\n' \
        "$web_port" "$web_viewers" "$web_idle"
    printf 'password=%s\n' "$(web_password_hash "$web_password")"
    if [[ -n $web_tls_folder ]]; then
        printf 'certificate=%s\nkey=%s\n' "$web_tls_folder/certificate.pem" \
            "$web_tls_folder/key.pem"
    fi
}

# A self-signed certificate for 127.0.0.1, in $web_tls_folder.
web_make_certificate() {
    web_tls_folder=$work/tls
    mkdir -p "$web_tls_folder"
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 \
        -addext subjectAltName=IP:127.0.0.1 -keyout "$web_tls_folder/key.pem" \
        -out "$web_tls_folder/certificate.pem" 2>/dev/null
    # The pin of its public key, by which the browser trusts it.
    openssl x509 -in "$web_tls_folder/certificate.pem" -pubkey -noout |
        openssl pkey -pubin -outform der | openssl dgst -sha256 -binary | base64 \
        >"$web_tls_folder/pin"
}

web_answering() {
    "$web_python" -c 'import socket, sys
socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=1).close()' "$web_port" 2>/dev/null
}

web_run() {
    local scheme=http
    [[ -z $web_tls_folder ]] || scheme=https
    [[ -z $web_port ]] || within 60 web_answering || {
        echo "the web remote does not answer on port $web_port"
        tail -n 40 "$work/program.log"
        exit 1
    }
    QUELVO_WEB_URL=$scheme://127.0.0.1:${web_port:-8073} QUELVO_WEB_PASSWORD=$web_password \
        QUELVO_WEB_CA=${web_tls_folder:+$web_tls_folder/certificate.pem} \
        QUELVO_WEB_PIN=$([[ -z $web_tls_folder ]] || cat "$web_tls_folder/pin") \
        QUELVO_WIRE_LOG=$work/wire.log QUELVO_PROGRAM_LOG=$work/program.log \
        PYTHONPATH=$web_root/tests/support PYTHONDONTWRITEBYTECODE=1 \
        "$web_python" "$1"
}
