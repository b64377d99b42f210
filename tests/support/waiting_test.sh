# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A test waiting in the outbox of $XDG_STATE_HOME, written by hand in its documented format:
# test 2, graded, abandoned at its first problem, by ona (Ona Onaitytė). Sourced by the command
# line's tests; `write_waiting_test ID` writes it.
write_waiting_test() {
    local id=$1
    mkdir -p "$XDG_STATE_HOME/radiksa/outbox"
    printf '%s\n' 'radiksa-outbox 1' "id	$id" 'host	lab-07' 'login	ona' 'full_name	Ona Onaitytė' 'test	2' \
        'mode	Kontrolinis' 'started_at	2026-12-16T10:30:05+02:00' 'finished_at	2026-12-16T10:42:17+02:00' \
        'completed	0' 'reached_position	1' 'right_answers	1' 'grade	' 'problem	1	101	5	1	5	1	1' 'end' \
        >"$XDG_STATE_HOME/radiksa/outbox/$id.test"
}
