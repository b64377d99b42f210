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
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)

work=$(mktemp -d)
chmod 755 "$work"
# The server's own process id, from its pid file (the first process may be runuser's).
cleanup() {
    local pid
    pid=$(head -1 "$work/data/postmaster.pid" 2>/dev/null || true)
    if [[ -n $pid ]]; then
        kill -INT "$pid" 2>/dev/null || true
        for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    wait
    rm -rf "$work"
}
trap cleanup EXIT

as_server=()
if [[ $(id -u) -eq 0 ]]; then
    chown postgres: "$work"
    as_server=(runuser -u postgres --)
fi
echo postgres-secret >"$work/password"
chmod 644 "$work/password"
"${as_server[@]}" "$bin/initdb" -D "$work/data" -U postgres --pwfile "$work/password" -E UTF8 --locale=C.UTF-8 \
    --auth-local=trust --auth-host=scram-sha-256 --no-instructions >"$work/initdb.log"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"${as_server[@]}" "$bin/postgres" -D "$work/data" -p "$port" -c listen_addresses=127.0.0.1 \
    -c unix_socket_directories="$work" >"$work/server.log" 2>&1 &
for _ in $(seq 300); do "$bin/pg_isready" -q -h "$work" -p "$port" && break; sleep 0.1; done
psql=("$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$work" -p "$port" -U postgres)
"${psql[@]}" -c "CREATE DATABASE radiksa"
"${psql[@]}" -d radiksa -f "$root/postgresql/schema.sql"
"${psql[@]}" -c "CREATE ROLE lab LOGIN PASSWORD 'lab-secret' IN ROLE radiksa_pupil"
conninfo="host=127.0.0.1 port=$port dbname=radiksa user=lab password=lab-secret sslmode=disable"

echo "== The sender against PostgreSQL $("$bin/postgres" --version | awk '{print $3}') on this machine" \
     "($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
status=0
"$BENCH_SENDER" queue "${TESTS:-1000}" "${ROUNDS:-5}" "$conninfo" || status=1
"$BENCH_SENDER" programs "${PROGRAMS:-30}" "${DURATION:-10}" "$conninfo" || status=1
echo "tests on the server: $("${psql[@]}" -d radiksa -tA -c 'SELECT count(*) FROM radiksa.tests')," \
     "problems: $("${psql[@]}" -d radiksa -tA -c 'SELECT count(*) FROM radiksa.problems')"
exit $status
