#!/usr/bin/env bash
# quelvo.exe's web remote under Wine, as the Qt program's is met (tests/qt/web/web_remote.sh):
# the program unpacked from the zip with its profile beside it, the simulated unit on COM9
# behind the wire tap, the server on the loopback that Wine's programs share with Linux's:
#   web_remote.sh quelvo-VERSION-win64.zip browser|http
set -euo pipefail
zip=$1
group=$2
root=$(cd "$(dirname "$0")/../../.." && pwd)
# shellcheck source=scripts/lib/wine-session.sh
source "$root/scripts/lib/wine-session.sh"
# shellcheck source=tests/support/web_remote_session.sh
source "$root/tests/support/web_remote_session.sh"
sim=$web_sim
test_wine_prefix

web_unit_start "$QUELVO_WINE_COM9"
case $group in
browser) web_viewers=1 ;;
http) web_idle=2 ;;
*) echo "unknown group $group" >&2; exit 2 ;;
esac
web_port=$(free_port SOCK_STREAM)
unzip -q "$zip" -d "$work/unpacked"
folder=$(find "$work/unpacked" -mindepth 1 -maxdepth 1 -type d)
web_profile COM9 >"$folder/quelvo.ini"
# The program's log lines, the web remote's trace among them, in the file the checks read.
export QUELVO_LOG=Z:$work/program.log QUELVO_LOG_DEBUG=quelvo.web
(cd "$folder" && exec wine quelvo.exe) >"$work/wine.log" 2>&1 &
started $!
web_run "$root/tests/support/web_${group}_cases.py"
