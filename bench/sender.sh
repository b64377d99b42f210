#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The sender against a local PostgreSQL of Debian's, started here in a temporary folder on a
# free port with its default settings (fsync on), the schema loaded and a login of the pupils'
# role, over TCP with a password (scram-sha-256), as a lab machine reaches a school's server:
#   1. 1,000 queued tests reach the server in one pass (goal: at most 2 s);
#   2. the tests per second the server takes from 30 programs at once, each sending every test
#      as it ends (a connection and a transaction each): a figure for sizing a school's server;
#   3. the same through Debian's pgbouncer in transaction mode (a pool of 10 connections to the
#      server), as a municipality puts one before the server of many schools.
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
pooler=
cleanup() {
    # pgbouncer's own process id (pooler is runuser's as root), from its pid file.
    local own
    own=$(cat "$work/pgbouncer/pgbouncer.pid" 2>/dev/null || true)
    if [[ -n $own && $(cat "/proc/$own/comm" 2>/dev/null) == pgbouncer ]]; then kill -INT "$own" 2>/dev/null || true; fi
    if [[ -n $pooler ]]; then wait "$pooler" 2>/dev/null || true; fi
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

# pgbouncer, as the server's user when run as root (it refuses root), on a port of its own.
pooler_port=$((port + 1))
as_server=()
if [[ $(id -u) -eq 0 ]]; then as_server=(runuser -u postgres --); fi
echo '"lab" "lab-secret"' >"$work/userlist.txt"
cat >"$work/pgbouncer.ini" <<EOF
[databases]
radiksa = host=127.0.0.1 port=$port dbname=radiksa
[pgbouncer]
listen_addr = 127.0.0.1
listen_port = $pooler_port
unix_socket_dir =
auth_type = scram-sha-256
auth_file = $work/userlist.txt
pool_mode = transaction
default_pool_size = 10
max_client_conn = 200
logfile = $work/pgbouncer/pgbouncer.log
pidfile = $work/pgbouncer/pgbouncer.pid
EOF
mkdir -p "$work/pgbouncer"
if [[ $(id -u) -eq 0 ]]; then chown postgres: "$work/pgbouncer"; fi
chmod 644 "$work/userlist.txt" "$work/pgbouncer.ini"
"${as_server[@]}" /usr/sbin/pgbouncer "$work/pgbouncer.ini" >>"$work/pgbouncer/output.log" 2>&1 &
pooler=$!
for _ in $(seq 100); do
    "$bin/pg_isready" -q -h 127.0.0.1 -p "$pooler_port" -d radiksa && break
    sleep 0.05
done
pooled="host=127.0.0.1 port=$pooler_port dbname=radiksa user=lab password=lab-secret sslmode=disable"

echo "== The sender against PostgreSQL $("$bin/postgres" --version | awk '{print $3}') on this machine" \
     "($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
status=0
"$BENCH_SENDER" queue "${TESTS:-1000}" "${ROUNDS:-5}" "$conninfo" || status=1
"$BENCH_SENDER" programs "${PROGRAMS:-30}" "${DURATION:-10}" "$conninfo" || status=1
echo -n "through pgbouncer in transaction mode: "
"$BENCH_SENDER" programs "${PROGRAMS:-30}" "${DURATION:-10}" "$pooled" || status=1
echo "tests on the server: $("${psql[@]}" -d radiksa -tA -c 'SELECT count(*) FROM radiksa.tests')," \
     "problems: $("${psql[@]}" -d radiksa -tA -c 'SELECT count(*) FROM radiksa.problems')"
exit $status
