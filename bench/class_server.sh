#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The teacher's program against a local PostgreSQL of Debian's, started here in a temporary
# folder on a free port, the schema loaded and filled with a municipality's tests: TESTS tests
# (1,000,000 by default) of many schools, ten problems each, among them a class of 30 pupils with
# 200 tests each over a school year. Then, as a teacher over TCP with a password:
#   1. the class's year opened (connect, load, report), goal 600 ms, and the view's peak memory,
#      goal 120 MB;
#   2. a new test from its COMMIT to the open view, goal 2 s;
#   3. the plans of the two queries (EXPLAIN ANALYZE): served by the indexes.
# Builds bench_class_server first, into build/ or the folder given as $1, unless
# BENCH_CLASS_SERVER names one. The server is ended by its process id. Filling a million tests
# takes a minute or two and about 2 GB of disk in the temporary folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
if [[ -z ${BENCH_CLASS_SERVER:-} ]]; then
    "$root/scripts/build.sh" "$build" -DRADIKSA_BENCHMARKS=ON >/dev/null
    BENCH_CLASS_SERVER=$build/bench/bench_class_server
fi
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
"${psql[@]}" -d radiksa -c "CREATE ROLE lab LOGIN PASSWORD 'lab-secret'" -c "GRANT USAGE ON SCHEMA radiksa TO lab" \
    -c "GRANT INSERT ON radiksa.tests TO lab"

echo "== filling $tests tests, ten problems each"
started=$SECONDS
"${psql[@]}" -d radiksa <<SQL
ALTER TABLE radiksa.tests DISABLE TRIGGER tests_notify_new_test;
-- The class: klase01 .. klase30, 200 tests each over a school year.
INSERT INTO radiksa.tests (test_id, host, login, full_name, test, mode, started_at, finished_at, completed,
                           reached_position, right_answers, grade)
SELECT gen_random_uuid(), 'lab', 'klase' || lpad((i % 30 + 1)::text, 2, '0'), 'Klasė ' || (i % 30 + 1),
       1 + i % 3, CASE WHEN i % 2 = 0 THEN 'Mokomės' ELSE 'Kontrolinis' END,
       timestamptz '2026-09-01' + i * interval '45 minutes', timestamptz '2026-09-01' + i * interval '45 minutes',
       true, 10, 4 + i % 7, 4 + i % 7
FROM generate_series(0, 5999) i;
-- The other schools: many logins, the same year.
INSERT INTO radiksa.tests (test_id, host, login, full_name, test, mode, started_at, finished_at, completed,
                           reached_position, right_answers, grade)
SELECT gen_random_uuid(), 'lab', 'mokykla' || (i % 400) || '-' || (i % 9000), 'Mokinys ' || i,
       1 + i % 3, 'Mokomės', timestamptz '2026-09-01' + (i % 300000) * interval '1 minute',
       timestamptz '2026-09-01' + (i % 300000) * interval '1 minute', true, 10, 5, 5
FROM generate_series(6000, $tests - 1) i;
INSERT INTO radiksa.problems (test_id, position, problem, expected_answer, checked, given_answer, "right", attempts)
SELECT test_id, p, '13', '1101', true, CASE WHEN p % 3 = 0 THEN '1011' ELSE '1101' END, p % 3 <> 0, 1 + (p % 4 = 0)::int
FROM radiksa.tests, generate_series(1, 10) p;
ALTER TABLE radiksa.tests ENABLE TRIGGER tests_notify_new_test;
VACUUM ANALYZE radiksa.tests;
VACUUM ANALYZE radiksa.problems;
SQL
echo "   ($((SECONDS - started)) s; $("${psql[@]}" -d radiksa -tA -c 'SELECT count(*) FROM radiksa.tests') tests," \
     "$("${psql[@]}" -d radiksa -tA -c 'SELECT count(*) FROM radiksa.problems') problems)"

teacher="host=127.0.0.1 port=$pg_port dbname=radiksa user=ona password=ona-secret sslmode=disable"
writer="host=127.0.0.1 port=$pg_port dbname=radiksa user=lab password=lab-secret sslmode=disable"
echo "== the teacher's view on PostgreSQL $("$pg_bin/postgres" --version | awk '{print $3}')" \
     "($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
status=0
"$BENCH_CLASS_SERVER" open "$teacher" "${ROUNDS:-7}" || status=1
"$BENCH_CLASS_SERVER" live "$teacher" "$writer" "${ROUNDS:-7}" || status=1

echo "== the plans of the class's queries"
logins="{$(printf 'klase%02d,' $(seq 30) | sed 's/,$//')}"
for view in test_results problem_results; do
    if [[ $view == test_results ]]; then
        query="SELECT t.* FROM radiksa.test_results t WHERE t.login = ANY ('$logins'::text[]) ORDER BY t.finished_at"
    else
        query="SELECT p.* FROM radiksa.problem_results p WHERE p.login = ANY ('$logins'::text[]) ORDER BY p.test_id, p.position"
    fi
    "${psql[@]}" -d radiksa -c "EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF) $query"
done
exit $status
