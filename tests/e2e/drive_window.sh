# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154  # program, work and home are the sourcing script's

# Driving the real program's window on a private X server, for the end-to-end scripts that
# source this file (journal_round_trip.sh, database_round_trip.sh). The window is driven by
# clicks at the controls' places and by typing, which the program takes in the order they come,
# so a script needs no view into the window.
#
# A script sets `program`, calls in_private_desktop "$@" first, makes `work` (a temporary folder
# whose *.log files fail prints) and `home` (the pupil's home), and calls end_program from its
# own EXIT trap. Needs xvfb-run, xauth, dbus-run-session and xdotool.

# A private X server and a private D-Bus session bus, as a desktop has them, with the calling
# script again inside them. (Run as root, dbus-daemon says that it may not raise its limit of
# open files, which does not matter here.)
in_private_desktop() {  # the script's arguments
    if [[ -z ${RADIKSA_E2E_PRIVATE_DESKTOP:-} ]]; then
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS RADIKSA_E2E_PRIVATE_DESKTOP=1 \
            xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" dbus-run-session -- "$0" "$@" \
            2> >(grep -v 'org.freedesktop.DBus.Error.AccessDenied: Failed to set fd limit' >&2)
    fi
}

pid=
window=
runs=0

# Says what failed, prints every log of the run ($work/*.log: each start of the program has its
# own), and ends the script.
fail() {
    echo "FAILED: $*" >&2
    local log
    for log in "$work"/*.log; do
        [[ -s $log ]] || continue
        echo "--- ${log##*/}:" >&2
        cat "$log" >&2
    done
    exit 1
}

# Starts the program as a pupil's desktop would, in the private home: $work/config as both the
# user's and the school's configuration folder, nothing of this environment's Qt platform, state
# folder or PostgreSQL settings. Its output goes to $work/program-N.log for the Nth start. Waits
# for its window and focuses it.
start_program() {
    runs=$((runs + 1))
    local -a unset_pg=()
    local name
    for name in $(compgen -e); do
        if [[ $name == PG* ]]; then unset_pg+=(-u "$name"); fi
    done
    mkdir -p "$home" "$work/config/radiksa" "$work/run"
    chmod 700 "$work/run"
    env -u QT_QPA_PLATFORM -u XDG_STATE_HOME "${unset_pg[@]}" HOME="$home" XDG_CONFIG_HOME="$work/config" \
        XDG_CONFIG_DIRS="$work/config" XDG_RUNTIME_DIR="$work/run" "$program" >"$work/program-$runs.log" 2>&1 &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Radiksa$' | head -n 1)
    [[ -n $window ]] || fail "no window of the program within 30 s (start $runs)"
    xdotool windowfocus --sync "$window"
}

# The centres of the controls in the window (810 x 490).
declare -A at=([test1]="128 88" [check]="324 328" [next]="456 328" [quit]="628 468")
click() {  # control
    # shellcheck disable=SC2086  # x and y
    xdotool mousemove --window "$window" --sync ${at[$1]} click 1
    sleep 0.15
}

# Types an answer into the answer field and checks it ("Tikrinti").
answer() {  # text
    xdotool type --delay 20 "$1"
    click check
}

# Test 1 from its start to the results: "1" answered to each of the ten problems.
work_through_test1() {
    click test1
    for _ in $(seq 10); do
        answer 1
        click next  # "Spręsiu kitą": the next problem, after the tenth the results
    done
}

# Clicks "Baigti" and waits for the program to end; fails unless it ends with status 0.
quit_program() {
    click quit
    local deadline=$((SECONDS + 15))
    while kill -0 "$pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the program did not end within 15 s of Baigti (start $runs)"
        sleep 0.1
    done
    local status=0
    wait "$pid" || status=$?
    pid=
    ((status == 0)) || fail "the program ended with status $status after Baigti (start $runs)"
}

# For the EXIT trap: ends the program if it is still running.
end_program() {
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; fi
    pid=
}
