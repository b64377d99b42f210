#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The teacher's program against a local PostgreSQL of Debian's, started here in a temporary
# folder on a free port, the schema loaded and filled with a municipality's tests: TESTS tests
# (1,000,000 by default) of many schools, ten problems each, among them a class of 30 pupils
# (the class "5a" of the database) with 200 tests each over a school year; and a second database
# that holds the class alone. Then, as a teacher over TCP with a password:
#   1. the class's year in the plain modules (connect, load, report), goal 600 ms, and that
#      process's peak memory;
#   2. the whole program (radiksa-class with a probe, bench_class_probe), from the start of its
#      process to its first complete frame with the class's 30 pupils in the table: on a journal
#      of the class's year (30 x 200 tests, 60,000 problem rows), goal 400 ms; on the database
#      of the class alone, goal 400 ms; on the million, goal 600 ms, and the process's peak
#      resident memory, goal 120 MB. On the database the probe does what a teacher does first:
#      it chooses the class "5a" and the period "all" once the classes are in;
#   3. a new test from its COMMIT to the open view: the plain modules' reading of it, and the
#      whole program's table painted with it, goal 2 s;
#   4. the plans (EXPLAIN ANALYZE) of the very statements the view sends: served by the indexes.
# The window runs on Qt's offscreen platform, or on $DISPLAY with PLATFORM=xcb.
# Builds the benchmarks first, into build/ or the folder given as $1, unless BENCH_DIR names a
# folder that has them. The server is ended by its process id. Filling a million tests takes a
# minute or two and about 2 GB of disk in the temporary folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
if [[ -z ${BENCH_DIR:-} ]]; then
    "$root/scripts/build.sh" "$build" -DRADIKSA_BENCHMARKS=ON >/dev/null
    BENCH_DIR=$build/bench
fi
BENCH_CLASS_SERVER=$BENCH_DIR/bench_class_server
tests=${TESTS:-1000000}
work=$(mktemp -d "${TMPDIR:-/var/tmp}/radiksa-class-bench-XXXXXX")
chmod 755 "$work"
# shellcheck source=tests/support/private_postgres.sh
source "$root/tests/support/private_postgres.sh"
cleanup() {
    private_postgres_stop
    rm -rf "$work"
}
trap cleanup EXIT
private_postgres_start "$work/pg" "$work/server.log" || { cat "$work/server.log" >&2; exit 1; }
psql=("${pg_superuser[@]}")
"${psql[@]}" -c "CREATE DATABASE radiksa"
"${psql[@]}" -d radiksa -f "$root/postgresql/schema.sql"
"${psql[@]}" -c "CREATE ROLE ona LOGIN PASSWORD 'ona-secret' IN ROLE radiksa_teacher"
# A writer of tests for the live figure: what a pupil's program adds, added straight.
"${psql[@]}" -c "CREATE ROLE lab LOGIN PASSWORD 'lab-secret'"
"${psql[@]}" -c "CREATE DATABASE radiksa_5a"
"${psql[@]}" -d radiksa_5a -f "$root/postgresql/schema.sql" >/dev/null
# The class: klase01 .. klase30, 200 tests each over the last school year, and the class "5a"
# that holds them; every other school's tests of the same year. None is of today, which the view
# shows first.
class_sql=$(cat <<'SQL'
GRANT USAGE ON SCHEMA radiksa TO lab;
GRANT INSERT ON radiksa.tests, radiksa.problems TO lab;
INSERT INTO radiksa.classes (name) VALUES ('5a');
INSERT INTO radiksa.class_members (class, login) SELECT '5a', 'klase' || lpad(i::text, 2, '0') FROM generate_series(1, 30) i;
ALTER TABLE radiksa.tests DISABLE TRIGGER tests_notify_new_test;
INSERT INTO radiksa.tests (test_id, host, login, full_name, test, mode, started_at, finished_at, completed,
                           reached_position, right_answers, grade)
SELECT gen_random_uuid(), 'lab', 'klase' || lpad((i % 30 + 1)::text, 2, '0'), 'Klasė ' || (i % 30 + 1),
       1 + i % 3, CASE WHEN i % 2 = 0 THEN 'Mokomės' ELSE 'Kontrolinis' END,
       timestamptz '2025-09-01' + i * interval '45 minutes', timestamptz '2025-09-01' + i * interval '45 minutes',
       true, 10, 4 + i % 7, 4 + i % 7
FROM generate_series(0, 5999) i;
SQL
)
problems_sql=$(cat <<'SQL'
INSERT INTO radiksa.problems (test_id, position, problem, expected_answer, checked, given_answer, "right", attempts)
SELECT test_id, p, '13', '1101', true, CASE WHEN p % 3 = 0 THEN '1011' ELSE '1101' END, p % 3 <> 0, 1 + (p % 4 = 0)::int
FROM radiksa.tests, generate_series(1, 10) p;
ALTER TABLE radiksa.tests ENABLE TRIGGER tests_notify_new_test;
SQL
)
vacuum=(-c "VACUUM ANALYZE radiksa.tests" -c "VACUUM ANALYZE radiksa.problems")
"${psql[@]}" -d radiksa_5a -c "$class_sql" -c "$problems_sql" "${vacuum[@]}"

echo "== filling $tests tests, ten problems each"
started=$SECONDS
"${psql[@]}" -d radiksa -c "$class_sql" -c "
-- The other schools: many logins, the same year.
INSERT INTO radiksa.tests (test_id, host, login, full_name, test, mode, started_at, finished_at, completed,
                           reached_position, right_answers, grade)
SELECT gen_random_uuid(), 'lab', 'mokykla' || (i % 400) || '-' || (i % 9000), 'Mokinys ' || i,
       1 + i % 3, 'Mokomės', timestamptz '2025-09-01' + (i % 300000) * interval '1 minute',
       timestamptz '2025-09-01' + (i % 300000) * interval '1 minute', true, 10, 5, 5
FROM generate_series(6000, $tests - 1) i;" -c "$problems_sql" "${vacuum[@]}"
echo "   ($((SECONDS - started)) s; $("${psql[@]}" -d radiksa -tA -c 'SELECT count(*) FROM radiksa.tests') tests," \
     "$("${psql[@]}" -d radiksa -tA -c 'SELECT count(*) FROM radiksa.problems') problems)"

teacher="host=127.0.0.1 port=$pg_port dbname=radiksa user=ona password=ona-secret sslmode=disable"
writer="host=127.0.0.1 port=$pg_port dbname=radiksa user=lab password=lab-secret sslmode=disable"
echo "== the teacher's view on PostgreSQL $("$pg_bin/postgres" --version | awk '{print $3}')" \
     "($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
status=0
"$BENCH_CLASS_SERVER" open "$teacher" "${ROUNDS:-7}" || status=1
"$BENCH_CLASS_SERVER" live "$teacher" "$writer" "${ROUNDS:-7}" || status=1

echo "== the whole program, to its first complete frame with the class's data (${PLATFORM:-offscreen})"
# A home of its own: no settings, classes or journals of this machine's user.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=${PLATFORM:-offscreen}
unset XDG_CONFIG_HOME XDG_DATA_HOME
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
for name in $(compgen -e); do
    if [[ $name == PG* ]]; then unset "$name"; fi
done
window=$BENCH_DIR/bench_class_window
probe=$BENCH_DIR/bench_class_probe
"$window" journal "$work/5a.csv"
quiet() { grep -v 'propagateSizeHints' >&2; }
rounds=${ROUNDS:-7}
"$window" open "a class's year from its journal (60,000 rows)" 400 0 "$rounds" 30 -- "$probe" "$work/5a.csv" \
    2> >(quiet) || status=1
RADIKSA_BENCH_CLASS=5a "$window" open "the class's year, a database of the class alone" 400 0 "$rounds" 30 -- \
    "$probe" --database "${teacher/dbname=radiksa/dbname=radiksa_5a}" 2> >(quiet) || status=1
RADIKSA_BENCH_CLASS=5a "$window" open "the class's year among $tests tests" 600 120 "$rounds" 30 -- \
    "$probe" --database "$teacher" 2> >(quiet) || status=1
RADIKSA_BENCH_CLASS=5a "$window" live "$rounds" "$writer" klase01 -- "$probe" --database "$teacher" \
    2> >(quiet) || status=1

echo "== the plans of the statements the view sends"
"$BENCH_CLASS_SERVER" plans "$teacher" || status=1
exit $status
