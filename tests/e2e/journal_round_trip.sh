#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The teacher's journal, from the configuration file to the rows: a teacher turns the journal on
# in the pupil's configuration file (journal=~/zurnalai/%u.csv), a pupil works through test 1
# with the mouse and the keyboard on a private X server, answering "1" to every problem, and the
# journal must then hold the test's ten rows under its heading: the pupil's login, the test and
# the mode, each position with its problem, the answer "1", the correct answer (the problem's
# number in the base of its position) and the verdict, one grade. "Baigti" then ends the program
# with status 0.
#
# The window is driven by clicks at the controls' places and by typing (drive_window.sh), so the
# test needs no view into the window.
#
# Usage: journal_round_trip.sh PROGRAM      (needs xvfb-run, xauth, dbus-run-session and xdotool)
#
# Run by the tests (the built program) and by the Debian package's autopkgtest (the installed one).
set -uo pipefail
program=$1

# shellcheck source=tests/e2e/drive_window.sh
source "$(dirname "$0")/drive_window.sh"
in_private_desktop "$@"

work=$(mktemp -d)
home=$work/home
cleanup() {
    end_program
    rm -rf "$work"
}
trap cleanup EXIT

# The teacher's set-up: the pupil's configuration file turns the journal on.
mkdir -p "$home/zurnalai" "$work/config/radiksa"
printf '[General]\njournal=~/zurnalai/%%u.csv\n' >"$work/config/radiksa/radiksa.conf"
login=$(id -un)
journal=$home/zurnalai/$login.csv

start_program
work_through_test1

deadline=$((SECONDS + 30))
until [[ -f $journal && $(wc -l <"$journal") -ge 11 ]]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before the journal was written"
    ((SECONDS < deadline)) || fail "no journal of ten rows at $journal within 30 s: $(cat "$journal" 2>/dev/null)"
    sleep 0.1
done

awk -F, -v login="$login" '
    function in_base(n, base,    digits) {
        digits = ""
        for (; n > 0; n = int(n / base)) digits = substr("0123456789ABCDEF", n % base + 1, 1) digits
        return digits
    }
    function wrong(what) { print "FAILED: journal line " NR ": " what ": " $0 > "/dev/stderr"; bad = 1 }
    { sub(/\r$/, "") }  # the rows end in CR LF
    NR == 1 { if ($1 != "Laikas") wrong("not the heading"); next }
    {
        position = NR - 1
        base = position <= 5 ? 2 : position == 6 ? 4 : position == 7 ? 8 : position == 8 ? 9 : 16
        if (NF != 11) wrong(NF " columns, not 11")
        if ($1 !~ /^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9][+-][0-9][0-9]:[0-9][0-9]$/) wrong("the time")
        if ($2 != login || $3 != "1" || $4 != "Mokomės" || $5 != position) wrong("the pupil, the test, the mode or the position")
        if ($7 != "1") wrong("the answer is not the typed 1")
        if ($8 != in_base($6, base)) wrong("the correct answer is not " $6 " in base " base)
        if ($9 != ($8 == "1" ? "gerai" : "klaida")) wrong("the verdict")
        if ($10 != "1") wrong("the presentations")
        if (grade == "") grade = $11
        if ($11 != grade || grade !~ /^[0-9]+$/) wrong("the grade")
    }
    END { if (NR != 11) { print "FAILED: " NR " journal lines, not 11" > "/dev/stderr"; bad = 1 }; exit bad }
' "$journal" || fail "the journal is not the walked test's (above): $journal"

quit_program
echo "the journal ~/zurnalai/$login.csv holds the ten rows of the test walked; Baigti ended the program"
