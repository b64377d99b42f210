#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The school's database, from the pupil's window to the teacher's query. A PostgreSQL server
# of this test's own (Debian's postgresql, in a temporary folder, on a port of its own) gets
# schema.sql, a shared lab login "lab" in radiksa_lab and a login "mokytoja" in radiksa_teacher, both
# with passwords over TCP. The pupil's configuration file names the database (database=..., without the
# password, which is in the pupil's ~/.pgpass) and turns the journal on. Then, on a private X
# server, with clicks and typing:
#
#   1. the pupil works through test 1, answering "1" to every problem; while the window still
#      shows the results the teacher must see the finished test; "Baigti" ends the program;
#   2. the pupil starts test 1 again, answers the first problem and leaves with "Baigti": the
#      abandoned test must be on the server already or wait in the outbox, never lost;
#   3. the pupil starts the program once more, and the teacher must see the abandoned test
#      without another test being worked (the program sends what waits after its first frame).
#
# Each run must end with status 0, the program must never say that a send failed, and the
# outbox must be empty at the end. Then the teacher's views must hold exactly the two tests,
# under the pupil's login, this computer's name and the "lab" login that delivered them, in the
# time of the runs; the finished one completed with ten problems, the abandoned one not, with
# one; the right answers counted from the problems; and every problem's row (the problem, the
# answer, the correct answer, the verdict, the presentations, the grade, the time) equal to the
# journal's row of it.
#
# Usage: database_round_trip.sh PROGRAM [SCHEMA]
#   SCHEMA is the schema.sql to load, postgresql/schema.sql of this source tree unless given.
#   Needs what drive_window.sh needs, and the postgresql package.
#
# Run by the tests (the built program) and by the Debian package's autopkgtest (the installed
# program and schema).
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
schema=${2:-$here/../../postgresql/schema.sql}

# shellcheck source=tests/e2e/drive_window.sh
source "$here/drive_window.sh"
# shellcheck source=tests/support/private_postgres.sh
source "$here/../support/private_postgres.sh"
in_private_desktop "$@"

# Neither the program nor psql takes anything from this environment's PostgreSQL settings.
for name in $(compgen -e); do
    if [[ $name == PG* ]]; then unset "$name"; fi
done

work=$(mktemp -d)
chmod 755 "$work"  # the server's user reaches its folder through it
home=$work/home
pg=$work/pg
cleanup() {
    end_program
    private_postgres_stop
    rm -rf "$work"
}
trap cleanup EXIT

# The server ---------------------------------------------------------------------------------

private_postgres_start "$pg" "$work/postgres.log" -c fsync=off -c full_page_writes=off ||
    fail "PostgreSQL did not start"
bin=$pg_bin
port=$pg_port
superuser=("${pg_superuser[@]}")
"${superuser[@]}" -d postgres -c 'CREATE DATABASE radiksa' >"$work/setup.log" 2>&1 ||
    fail "CREATE DATABASE failed"
"${superuser[@]}" -d radiksa -f "$schema" >>"$work/setup.log" 2>&1 || fail "$schema did not load"
# The passwords on psql's standard input, never on a command line.
"${superuser[@]}" -d radiksa >>"$work/setup.log" 2>&1 <<'SQL' || fail "the logins were not made"
CREATE ROLE lab LOGIN PASSWORD 'lab-secret' IN ROLE radiksa_lab;
CREATE ROLE mokytoja LOGIN PASSWORD 'mokytoja-secret' IN ROLE radiksa_teacher;
SQL

# The teacher's psql, with the password in a password file of the teacher's: unaligned rows,
# the fields separated by "|".
printf '127.0.0.1:%s:radiksa:mokytoja:mokytoja-secret\n' "$port" >"$work/teacher.pgpass"
chmod 600 "$work/teacher.pgpass"
teacher() {  # SQL
    PGPASSFILE=$work/teacher.pgpass "$bin/psql" -X -q -A -t -w -v ON_ERROR_STOP=1 \
        "host=127.0.0.1 port=$port dbname=radiksa user=mokytoja" -c "$1"
}

# The pupil's machine -------------------------------------------------------------------------

# Lithuania's time (as a rule, which needs no time zone files) on the pupil's machine, UTC on the
# server's: the times go through the journal, the outbox and the server with their offsets.
export TZ=EET-2EEST,M3.5.0/3,M10.5.0/4
mkdir -p "$home" "$work/config/radiksa"
printf '127.0.0.1:%s:radiksa:lab:lab-secret\n' "$port" >"$home/.pgpass"
chmod 600 "$home/.pgpass"
cat >"$work/config/radiksa/radiksa.conf" <<EOF
[General]
database=host=127.0.0.1 port=$port dbname=radiksa user=lab connect_timeout=5
journal=~/%u.csv
EOF
login=$(id -un)
journal=$home/$login.csv
state=$home/.local/state/radiksa

# Waits, while the program runs, until the teacher's query answers "t"; fails at once should the
# program say that it could not send, or after 30 s.
await() {  # what, SQL
    local deadline=$((SECONDS + 30)) answer said
    for (( ; ; )); do
        answer=$(teacher "$2" 2>"$work/teacher.log")
        [[ $answer == t ]] && return 0
        if said=$(grep -h 'rezultatų nepavyko nusiųsti' "$work"/program-*.log); then
            fail "the program could not send $1: $said"
        fi
        kill -0 "$pid" 2>/dev/null || fail "the program ended before the teacher saw $1"
        ((SECONDS < deadline)) || fail "the teacher did not see $1 within 30 s (the last answer: '$answer')"
        sleep 0.2
    done
}

waiting_tests() {
    compgen -G "$state/outbox/*.test" | wc -l
}

began=$(date +%s)

# 1. A finished test.
start_program
work_through_test1
await "the finished test" 'SELECT count(*) > 0 FROM radiksa.test_results WHERE completed'
quit_program

# 2. An abandoned test: the first problem answered and checked, then "Baigti".
start_program
click test1
answer 1
quit_program
on_server=$(teacher 'SELECT count(*) FROM radiksa.test_results WHERE NOT completed') ||
    fail "the teacher could not read radiksa.test_results"
((on_server + $(waiting_tests) == 1)) ||
    fail "the abandoned test is on the server $on_server times and waits $(waiting_tests) times," \
        "not once in all"
if ((on_server == 1)); then
    echo "the abandoned test reached the database before the program ended"
else
    echo "the abandoned test waited in the outbox when the program ended"
fi

# 3. The next start sends what waits.
start_program
await "the abandoned test" 'SELECT count(*) > 0 FROM radiksa.test_results WHERE NOT completed'
quit_program
ended=$(date +%s)

# The teacher's views -------------------------------------------------------------------------

if said=$(grep -h 'rezultatų nepavyko nusiųsti' "$work"/program-*.log); then
    fail "the program said that it could not send: $said"
fi
(($(waiting_tests) == 0)) || fail "tests still wait in the outbox: $(ls "$state/outbox")"
[[ -z $(compgen -G "$state/rejected/*") ]] || fail "the server refused tests: $(cat "$state"/rejected/*)"

# The tests: the finished one, then the abandoned one.
tests=$(teacher "
    SELECT completed, test, mode, login, host, received_by, problems_presented,
           (SELECT count(*) FROM radiksa.problem_results p WHERE p.test_id = t.test_id),
           right_answers = (SELECT count(*) FROM radiksa.problem_results p
                            WHERE p.test_id = t.test_id AND p.\"right\"),
           (grade IS NOT NULL) = completed,
           started_at <= finished_at AND started_at >= to_timestamp($began) AND finished_at <= to_timestamp($ended)
    FROM radiksa.test_results t ORDER BY completed DESC") || fail "the teacher could not read radiksa.test_results"
host=$(uname -n)
expected="t|1|Mokomės|$login|$host|lab|10|10|t|t|t
f|1|Mokomės|$login|$host|lab|1|1|t|t|t"
[[ $tests == "$expected" ]] || fail "radiksa.test_results holds (completed, test, mode, login, host, received_by,
problems_presented, problem rows, right answers counted, a grade when completed, the times in the runs):
$tests
and not:
$expected"

# Every problem as the journal has it: its time as seconds since the epoch, then the journal's
# other columns.
journal_rows=$(tail -n +2 "$journal" | tr -d '\r' | while IFS=, read -r time rest; do
    echo "$(date -d "$time" +%s),$rest"
done)
problems=$(teacher "
    SELECT concat_ws(',', extract(epoch FROM time)::bigint, login, test, mode, position, problem,
                     coalesce(given_answer, ''), expected_answer,
                     CASE WHEN NOT checked THEN '' WHEN \"right\" THEN 'gerai' ELSE 'klaida' END,
                     attempts, coalesce(grade::text, ''))
    FROM radiksa.problem_results ORDER BY completed DESC, position") ||
    fail "the teacher could not read radiksa.problem_results"
[[ -n $journal_rows && $problems == "$journal_rows" ]] || fail "radiksa.problem_results holds:
$problems
and the journal $journal:
$journal_rows"

grade=$(teacher 'SELECT grade FROM radiksa.test_results WHERE completed')
echo "the teacher sees the finished test (grade $grade) and the abandoned one of $login, each problem" \
    "as the journal has it; the program ended with status 0 each time"
