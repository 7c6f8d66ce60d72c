#!/usr/bin/env bash
# The Qt program's web remote met from outside, as an operator's browser, a visitor, a script
# and an attacker meet it, with the simulated unit on a pseudo-terminal behind the wire tap:
#   web_remote.sh PROGRAM browser   operators and a visitor in headless Chromium (viewers=1)
#   web_remote.sh PROGRAM http      raw requests: refusals, expired sessions, floods (idle 2 s)
#   web_remote.sh PROGRAM tls       the page over HTTPS with a certificate of the test's own
#   web_remote.sh PROGRAM off       a default profile: nothing listens
# The checks are tests/support/web_GROUP_cases.py.
set -euo pipefail
program=$1
group=$2
root=$(cd "$(dirname "$0")/../../.." && pwd)
# shellcheck source=scripts/lib/session.sh
source "$root/scripts/lib/session.sh"
# shellcheck source=tests/support/web_remote_session.sh
source "$root/tests/support/web_remote_session.sh"
export QT_QPA_PLATFORM=offscreen QUELVO_PROFILE=$work/quelvo.ini
# The refusals show as warnings anyway; the rest of the remote's story helps a failure's report.
export QT_LOGGING_RULES="quelvo.web.info=true"

web_unit_start "$work/port"
case $group in
browser) web_viewers=1 ;;
http) web_idle=2 ;;
tls) web_make_certificate ;;
off) ;;
*) echo "unknown group $group" >&2; exit 2 ;;
esac
[[ $group == off ]] || web_port=$(free_port SOCK_STREAM)
web_profile COM7 "$work/port" >"$QUELVO_PROFILE"
cd "$work"
"$program" >"$work/program.log" 2>&1 &
program_pid=$!
started "$program_pid"
export QUELVO_PROGRAM_PID=$program_pid
web_run "$root/tests/support/web_${group}_cases.py"
