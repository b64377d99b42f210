#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The sender against a local PostgreSQL of Debian's, started here in a temporary folder on a
# free port with its default settings (fsync on), the schema loaded and a login of the pupils'
# role, over TCP with a password (scram-sha-256), as a lab machine reaches a school's server:
#   1. 1,000 queued tests reach the server in one pass (goal: at most 2 s);
#   2. the tests per second the server takes from 30 programs at once, each sending every test
#      as it ends (a connection and a transaction each): a figure for sizing a school's server.
# Builds bench_sender first, into build/ or the folder given as $1, unless BENCH_SENDER names
# one. The server is ended by its process id.
#   TESTS=N ROUNDS=N PROGRAMS=N DURATION=N   the sizes (default 1000, 5, 30, 10 seconds)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
if [[ -z ${BENCH_SENDER:-} ]]; then
    "$root/scripts/install-deps.sh" test
    "$root/scripts/build.sh" "$build" -DRADIKSA_BENCHMARKS=ON >/dev/null
    BENCH_SENDER=$build/bench/bench_sender
fi
work=$(mktemp -d)
chmod 755 "$work"  # the server's user reaches its folder through it
# shellcheck source=tests/support/private_postgres.sh
source "$root/tests/support/private_postgres.sh"
cleanup() {
    private_postgres_stop
    rm -rf "$work"
}
trap cleanup EXIT
# The server's default settings, fsync on, as a school's server has them.
private_postgres_start "$work/pg" "$work/server.log" || { cat "$work/server.log" >&2; exit 1; }
bin=$pg_bin
port=$pg_port
psql=("${pg_superuser[@]}")
"${psql[@]}" -c "CREATE DATABASE radiksa"
"${psql[@]}" -d radiksa -f "$root/postgresql/schema.sql"
"${psql[@]}" -c "CREATE ROLE lab LOGIN PASSWORD 'lab-secret' IN ROLE radiksa_lab"
conninfo="host=127.0.0.1 port=$port dbname=radiksa user=lab password=lab-secret sslmode=disable"

echo "== The sender against PostgreSQL $("$bin/postgres" --version | awk '{print $3}') on this machine" \
     "($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
status=0
"$BENCH_SENDER" queue "${TESTS:-1000}" "${ROUNDS:-5}" "$conninfo" || status=1
"$BENCH_SENDER" programs "${PROGRAMS:-30}" "${DURATION:-10}" "$conninfo" || status=1
echo "tests on the server: $("${psql[@]}" -d radiksa -tA -c 'SELECT count(*) FROM radiksa.tests')," \
     "problems: $("${psql[@]}" -d radiksa -tA -c 'SELECT count(*) FROM radiksa.problems')"
exit $status
