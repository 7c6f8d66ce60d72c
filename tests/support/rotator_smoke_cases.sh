# shellcheck shell=bash
# The program driving each kind of rotator through Hamlib, as an operator and the station's
# other software drive it; sourced, after scripts/lib/session.sh, by the smoke tests of both
# shells, which say how their program is started, read, driven and ended:
#   program_start          starts the program with the profile $work/quelvo.ini (which it may
#                          move beside the program) and returns once its main window is there
#   program_title          prints the main window's title
#   program_click_map DX DY    left click DX, DY pixels from the station map's centre
#   program_press ID       clicks button ID of the main window
#   program_menu KEY       opens the context menu with a right-click, then types KEY
#   program_close          asks the window to close and returns the program's exit status
#   program_log            prints what the program wrote, for a failure's report
# and set serial_port (the [Rotator] port that reaches the tap's terminal) and serial_link
# (where the tap makes that terminal). Then
#   rotator_smoke ROTATOR          turns ROTATOR (a name of the table below) every way there is
#   rotator_smoke ROTATOR faults   a controller gone silent, then unplugged, and both back
# prints one line per check as it goes, and the table of all of them at the end.
#
# The serial controllers are quelvo-sim on a pseudo-terminal, behind tests/support/wire_tap.py,
# whose log of each line on the wire shows what reached the controller; the network rotator is
# Debian's rotctld -m 1 (Hamlib's dummy, 6 degrees a second). The program's own rotctld server
# tells where the controller stands (its "p" answers the bearing the window shows), and takes
# a client's P and K; a PST datagram on its UDP port turns it too.

# $work, serial_port and serial_link come from the scripts that source this.
# shellcheck disable=SC2154
rotator_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
rotator_sim=${QUELVO_NATIVE_SIM:-$rotator_root/build/sim/quelvo-sim}

# name      model  speed  controller
rotator_table=(
    "gs232a     601   9600  gs232a"
    "gs232b     603   9600  gs232b"
    "rot2prog   901   600   rot2prog"
    "dummy      1     -     none"
    "network    2     -     rotctld"
)

# The turns, in degrees: the controller starts at the first; a click, a stop on the way to the
# second click, a nudge, a preset, a client's P, a PST datagram and the park, each a short turn
# even at the dummy's 6 degrees a second.
start_bearing=10
click_bearing=25
stop_click_bearing=120
stop_after=31
preset_bearing=40
rotctl_bearing=47
pst_bearing=54
park_bearing=61
# The main window's Stop and nudge-right buttons (dialog/MainTemplate.h).
stop_button=1001
nudge_button=1011
# A nudge ([Inst] time=3, 0.3 s) turns 9 degrees at 30 a second, and never this far.
nudge_most=20
# Pixels from the map's centre for a click, well inside the smallest station map.
click_radius=100
click_tries=10
click_seconds=3
# A go-to has arrived within this many degrees; a rotator at rest moves less than rest_degrees
# between two looks rest_look apart (a little over three polls at [Read] period=2).
arrival_degrees=2.5
rest_degrees=0.3
rest_look=0.6
turn_seconds=40
fault_seconds=10
# The simulated controllers turn this fast (degrees a second), and stop dead.
serial_speed=30
# With a fault the controller turns slower, toward this, so that it is still turning when it
# comes back; the fault stays shown for two of the program's attempts to reopen it (every 2 s).
fault_speed=10
fault_turn_bearing=350
fault_watch_seconds=5
# The program's rotctld answers "at once" within this, while the controller is silent.
answer_limit_ms=1000

rotator_rows=()

# A row of the table: the check, then its result (the further words joined by blanks).
rotator_row() {
    local check=$1
    shift
    rotator_rows+=("$(printf '%-9s %-12s %s' "$rotator" "$check" "$*")")
    echo "  $check: $*"
}

rotator_print_table() {
    echo "--- what $rotator did:"
    printf '%-9s %-12s %s\n' rotator check result
    printf '%s\n' "${rotator_rows[@]}"
}

rotator_fail() {
    rotator_row "$1" "FAIL: $2"
    rotator_print_table
    if [[ -s $work/wire.log ]]; then
        echo "--- the wire:"
        tail -n 30 "$work/wire.log"
    fi
    echo "--- the program:"
    program_log | tail -n 30
    exit 1
}

now() { date +%s.%N; }

# What the program's own rotctld server answers to a client's command.
ask_program() { timeout 5 rotctl -m 2 -r "127.0.0.1:$program_port" "$@" 2>/dev/null; }
ask_rotctld() { timeout 5 rotctl -m 2 -r "127.0.0.1:$rotctld_port" "$@" 2>/dev/null; }
position() { ask_program p | head -n 1; }

near() {
    awk -v a="$1" -v b="$2" -v within="$3" \
        'BEGIN {d = a - b; exit !(a != "" && d * d <= within ^ 2)}'
}
plus() { awk -v a="$1" -v b="$2" 'BEGIN {print a + b}'; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN {exit !(a != "" && a + 0 >= b + 0)}'; }
position_near() { near "$(position)" "$1" "$2"; }
moved_from() { ! near "$(position)" "$1" "$rest_degrees"; }
rotctld_near() { near "$(ask_rotctld p | head -n 1)" "$1" "$rest_degrees"; }
position_at_least() { at_least "$(position)" "$1"; }

# Waits until the position holds still, and prints it.
resting() {
    local deadline=$((SECONDS + turn_seconds)) before after
    before=$(position)
    while ((SECONDS < deadline)); do
        sleep "$rest_look"
        after=$(position)
        if near "$after" "$before" "$rest_degrees"; then
            echo "$after"
            return 0
        fi
        before=$after
    done
    return 1
}

# The first command matching $1 that the program sent after time $2: its time and itself.
sent_after() {
    awk -v pattern="$1" -v after="$2" \
        '$2 == ">" && $1 > after {line = substr($0, length($1 $2) + 3)
         if (line ~ pattern) {print $1, line; found = 1; exit}}
         END {exit !found}' "$work/wire.log"
}
# For a serial controller, ", wire: COMMAND after SECONDS": the first command matching $1 and
# how long after time $2 it went out; fails when none comes. Nothing for the others.
evidence() {
    [[ $kind == serial ]] || return 0
    within 5 sent_after "$1" "$2" >/dev/null || return 1
    local stamp command
    read -r stamp command < <(sent_after "$1" "$2")
    echo ", wire: $command after $(awk -v a="$stamp" -v b="$2" 'BEGIN {printf "%.2f", a - b}') s"
}
# At least $2 commands went out after time $1.
polled() { awk -v after="$1" -v least="$2" '$2 == ">" && $1 > after {n++} END {exit n < least}' \
    "$work/wire.log"; }
# For the network rotator, where rotctld itself says it stands.
rotctld_says() {
    [[ $kind == rotctld ]] || return 0
    echo ", rotctld says $(ask_rotctld p | head -n 1)"
}

title_has() { [[ $(program_title) == *"$1"* ]]; }
# The title's link state and fault, after the controller's name and device.
title_state() {
    local title
    title=$(program_title)
    title=${title#*") "}
    echo "${title% - UDP*}"
}

# Turned by the command $2, the controller reaches bearing $3.
check_turn() {
    local check=$1 action=$2 target=$3 since rest wire
    since=$(now)
    $action
    within "$turn_seconds" position_near "$target" "$arrival_degrees" ||
        rotator_fail "$check" "did not reach $target (at $(position))"
    rest=$(resting) || rotator_fail "$check" "did not stop at $target"
    near "$rest" "$target" "$arrival_degrees" || rotator_fail "$check" "went on to $rest"
    wire=$(evidence "$set_command" "$since") || rotator_fail "$check" "no go-to on the wire"
    rotator_row "$check" "rests at $rest$wire$(rotctld_says)"
}

# DX DY of a click toward a bearing.
click_offset() {
    awk -v bearing="$1" -v radius="$click_radius" \
        'BEGIN {r = bearing * atan2(0, -1) / 180
                printf "%d %d\n", radius * sin(r) + 0.5 * (sin(r) > 0 ? 1 : -1),
                                  -radius * cos(r) - 0.5 * (cos(r) > 0 ? 1 : -1)}'
}
# The station map is drawn in the background, and a click before it shows does nothing: the
# click is made again until the controller turns.
click_toward() {
    local dx dy before
    read -r dx dy < <(click_offset "$1")
    before=$(position)
    for _ in $(seq "$click_tries"); do
        program_click_map "$dx" "$dy"
        if within "$click_seconds" moved_from "$before"; then
            return 0
        fi
    done
    rotator_fail click "no click on the map turned the rotator"
}
click_to_click_bearing() { click_toward "$click_bearing"; }
choose_preset() { program_menu 1; }
client_turn() { ask_program P "$rotctl_bearing" 0 >/dev/null; }
pst_turn() {
    printf '<PST><AZIMUTH>%s</AZIMUTH></PST>' "$pst_bearing" >"/dev/udp/127.0.0.1/$pst_port"
}
client_park() { ask_program K >/dev/null; }

check_shown() {
    # Hamlib's dummy in the program starts at 0.
    local expected=$start_bearing
    if [[ $kind == none ]]; then
        expected=0
    fi
    within "$fault_seconds" position_near "$expected" 1 ||
        rotator_fail shown "p answers '$(position)', not the controller's $expected"
    rotator_row shown "title '$(program_title)', p answers $(position)$(rotctld_says)"
}

check_stop() {
    click_toward "$stop_click_bearing"
    within "$turn_seconds" position_at_least "$stop_after" ||
        rotator_fail stop "no turn toward $stop_click_bearing (at $(position))"
    local since rest wire
    since=$(now)
    program_press "$stop_button"
    rest=$(resting) || rotator_fail stop "still turning after Stop"
    if at_least "$rest" "$((stop_click_bearing - 10))"; then
        rotator_fail stop "went on to $rest, as if not stopped"
    fi
    wire=$(evidence "$stop_command" "$since") || rotator_fail stop "no stop on the wire"
    rotator_row stop "pressed past $stop_after, rests at $rest$wire$(rotctld_says)"
}

check_nudge() {
    local before since after
    before=$(resting) || rotator_fail nudge "not at rest before the nudge"
    since=$(now)
    program_press "$nudge_button"
    if [[ $kind == serial && -z $move_command ]]; then
        # Hamlib offers this model no turn: the program refuses the nudge, and only polls go out.
        within "$fault_seconds" polled "$since" 5 ||
            rotator_fail nudge "no polls after the nudge"
        local sent
        sent=$(sent_after "$set_command|$stop_command" "$since" || true)
        [[ -z $sent ]] || rotator_fail nudge "a turn went out: $sent"
        near "$(position)" "$before" "$rest_degrees" || rotator_fail nudge "moved to $(position)"
        rotator_row nudge "refused (the model cannot turn): only polls went out, stays at $before"
        return
    fi
    within "$fault_seconds" position_at_least "$(plus "$before" 0.5)" ||
        rotator_fail nudge "did not move from $before"
    after=$(resting) || rotator_fail nudge "did not stop by itself"
    if at_least "$after" "$(plus "$before" "$nudge_most")"; then
        rotator_fail nudge "ran on to $after"
    fi
    local turn='' stop=''
    if [[ $kind == serial ]]; then
        turn=$(evidence "$move_command" "$since") || rotator_fail nudge "no turn on the wire"
        stop=$(evidence "$stop_command" "$since") || rotator_fail nudge "no stop on the wire"
        stop=" then${stop#, wire:}"
    fi
    rotator_row nudge "from $before to $after, stopped by itself$turn$stop$(rotctld_says)"
}

check_close() {
    local since status=0
    since=$(now)
    program_close || status=$?
    ((status == 0)) || rotator_fail close "the program exited with $status"
    local wire
    wire=$(evidence "$stop_command" "$since") || rotator_fail close "no stop on the wire"
    rotator_row close "exit 0$wire"
}

# The controller goes silent or is unplugged ($2, the control folder's request) while it turns,
# and comes back ($3): the title shows the fault and keeps showing it while the program tries
# again, the program's rotctld answers at once all the while, and once back the controller is
# opened again and stopped before anything else.
check_fault() {
    local fault=$1 off=$3 moving since shown started answered watch_end title
    ask_program P "$fault_turn_bearing" 0 >/dev/null
    moving=$(plus "$(position)" 5)
    within "$turn_seconds" position_at_least "$moving" || rotator_fail "$fault" "no turn before it"
    since=$(now)
    touch "$work/control/$2"
    within "$fault_seconds" title_has " reconnecting: " ||
        rotator_fail "$fault" "the title still says '$(program_title)'"
    shown=$(awk -v since="$since" -v now="$(now)" 'BEGIN {printf "%.1f", now - since}')
    started=$(date +%s%N)
    ask_program p >/dev/null || rotator_fail "$fault" "the program's rotctld did not answer"
    answered=$((($(date +%s%N) - started) / 1000000))
    ((answered < answer_limit_ms)) || rotator_fail "$fault" "p took $answered ms"
    watch_end=$((SECONDS + fault_watch_seconds))
    while ((SECONDS < watch_end)); do
        # A title that could not be read this once (a busy machine's Wine) shows nothing.
        if title=$(program_title); then
            [[ $title == *" reconnecting: "* ]] ||
                rotator_fail "$fault" "then the title said '$title'"
        fi
        sleep 0.1
    done
    rotator_row "$fault" "title '$(title_state)' after $shown s" \
        "and for $fault_watch_seconds s on, p answered in $answered ms"

    since=$(now)
    touch "$work/control/$off"
    within "$fault_seconds" title_has " open" ||
        rotator_fail "$off" "the title still says '$(program_title)'"
    # The commands of the reopening up to the controller's first answer: a stop, then polls.
    local answer reopening rest
    answer=$(awk -v after="$since" '$2 == "<" && $1 > after {print $1; exit}' "$work/wire.log")
    [[ -n $answer ]] || rotator_fail "$off" "the controller never answered"
    reopening=$(awk -v before="$answer" -v stop="$stop_command_text" \
        '$2 == ">" && $1 <= before {if ($3 == stop) commands = ""; commands = commands " " $3}
         END {print commands}' "$work/wire.log")
    [[ $reopening =~ ^\ $stop_command_text(\ $poll_command_text)*$ ]] ||
        rotator_fail "$off" "the reopening sent:$reopening"
    rest=$(resting) || rotator_fail "$off" "still turning"
    if at_least "$rest" "$((fault_turn_bearing - 10))"; then
        rotator_fail "$off" "went on to $rest, as if not stopped"
    fi
    rotator_row "$off" "title '$(title_state)', reopening sent:$reopening; rests at $rest"
}

rotator_smoke() {
    rotator=$1
    local mode=${2:-turns} row name model speed controller
    for row in "${rotator_table[@]}"; do
        read -r name model speed controller <<<"$row"
        [[ $name == "$rotator" ]] && break
    done
    [[ $name == "$rotator" ]] || { echo "no rotator '$rotator' in the table" >&2; exit 2; }
    case $controller in
    gs232a | gs232b)
        kind=serial set_command='^[MW][0-9]' move_command='^[RL]$' stop_command='^S$'
        stop_command_text=S poll_command_text=C2
        ;;
    rot2prog)
        kind=serial set_command='^set ' move_command='' stop_command='^stop$'
        stop_command_text=stop poll_command_text=status
        ;;
    *)
        kind=$controller set_command='' move_command='' stop_command=''
        stop_command_text='' poll_command_text=''
        ;;
    esac
    if [[ $mode == faults && $kind != serial ]]; then
        echo "the faults are those of a serial controller" >&2
        exit 2
    fi
    program_port=$(free_port SOCK_STREAM)
    pst_port=$(free_port SOCK_DGRAM)

    local port=
    if [[ $kind == serial ]]; then
        mkdir "$work/control"
        local tap_options=()
        if [[ $controller == rot2prog ]]; then
            tap_options=(--rot2prog)
        fi
        local turn_speed=$serial_speed
        if [[ $mode == faults ]]; then
            turn_speed=$fault_speed
        fi
        "$rotator_sim" --protocol "$controller" --link "$work/controller" --speed "$turn_speed" \
            --coast 0 --start "$start_bearing" --control "$work/control" >/dev/null &
        started $!
        within 10 test -e "$work/controller" || rotator_fail start "the simulator did not start"
        python3 "$rotator_root/tests/support/wire_tap.py" "${tap_options[@]}" "$serial_link" \
            "$work/controller" "$work/wire.log" &
        started $!
        within 10 test -e "$work/wire.log" || rotator_fail start "the tap did not start"
        port=$serial_port
    elif [[ $kind == rotctld ]]; then
        rotctld_port=$(free_port SOCK_STREAM)
        rotctld -m 1 -T 127.0.0.1 -t "$rotctld_port" >/dev/null 2>&1 &
        started $!
        within 10 ask_rotctld p >/dev/null || rotator_fail start "rotctld did not start"
        ask_rotctld P "$start_bearing" 0 >/dev/null
        within "$turn_seconds" rotctld_near "$start_bearing" ||
            rotator_fail start "rotctld did not turn to $start_bearing"
        port=127.0.0.1:$rotctld_port
    fi
    # What the title names the controller by, for the window's search in the Win32 driver.
    # shellcheck disable=SC2034
    rotator_place=$port
    {
        "$rotator_root/scripts/lib/starting-profile.sh"
        # A late reply on a loaded machine costs Hamlib a retry that holds back a turn; the
        # stall time is kept long so that it does not stop the turns watched here.
        printf '[Read]\nperiod=2\n[Timeout]\ntime=30\n'
        printf '[Rotator]\ndriver=hamlib\nmodel=%s\nport=%s\n' "$model" "$port"
        if [[ $speed != - ]]; then
            printf 'speed=%s\n' "$speed"
        fi
        printf '[Network]\nenabled=1\nport=%s\n[PstUdp]\nenabled=1\nport=%s\n' \
            "$program_port" "$pst_port"
        printf '[Park]\nbearing=%s\n[Presets]\nname1=Smoke\nplace1=%s\n' \
            "$park_bearing" "$preset_bearing"
    } >"$work/quelvo.ini"

    echo "$rotator: Hamlib model $model${port:+ on $port}"
    program_start
    within 30 title_has " open" || rotator_fail open "the title says '$(program_title)'"
    check_shown
    if [[ $mode == faults ]]; then
        check_fault silent silent-on silent-off
        check_fault unplugged hang-up reappear
    else
        check_turn click click_to_click_bearing "$click_bearing"
        check_stop
        check_nudge
        check_turn preset choose_preset "$preset_bearing"
        check_turn "rotctld P" client_turn "$rotctl_bearing"
        check_turn "PST UDP" pst_turn "$pst_bearing"
        check_turn "park K" client_park "$park_bearing"
    fi
    check_close
    rotator_print_table
}
