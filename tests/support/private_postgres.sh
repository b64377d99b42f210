# shellcheck shell=bash disable=SC2034  # pg_bin, pg_port and pg_superuser are the sourcing script's
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A PostgreSQL server of Debian's postgresql package for one script alone, sourced by it: made
# by initdb in a folder of the script's, started on a free port, ended by its process id.
# Safe under set -e. The superuser postgres comes in over the server's socket without a password; every login
# over TCP needs its password (scram-sha-256), as on a school's server. As root the server runs
# as the user postgres, who must be able to reach FOLDER's parent.
#
#   private_postgres_start FOLDER LOG [SETTING...]   SETTING: -c name=value for the server
#   private_postgres_stop                            a fast shutdown, an immediate one after 30 s
#
# After the start: pg_bin (the server's programs), pg_port, and pg_superuser, a psql command
# line for the superuser (add -d DATABASE). The C++ tests have the same in
# tests/support/PostgresServer.h.

pg_job=
pg_folder=

private_postgres_start() {
    pg_folder=$1
    local log=$2 attempt deadline
    shift 2
    pg_bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
    if [[ ! -x $pg_bin/initdb ]]; then
        echo "no PostgreSQL server in /usr/lib/postgresql (apt-get install postgresql)" >>"$log"
        return 1
    fi
    local -a as_server=()
    mkdir -p "$pg_folder"
    if [[ $(id -u) -eq 0 ]]; then
        chown postgres: "$pg_folder"
        as_server=(runuser -u postgres --)
    fi
    # initdb wants the superuser's password when TCP logins need one.
    head -c 18 /dev/urandom | base64 >"$pg_folder/superuser-password"
    chmod 644 "$pg_folder/superuser-password"
    "${as_server[@]}" "$pg_bin/initdb" -D "$pg_folder/data" -U postgres --pwfile "$pg_folder/superuser-password" \
        -E UTF8 --locale=C.UTF-8 --auth-local=trust --auth-host=scram-sha-256 -N --no-instructions >>"$log" 2>&1 ||
        return 1
    # On a random port, and again on another should that one be taken. pg_job is the process
    # started here (runuser's, as root); the server's own id is in its postmaster.pid.
    for attempt in 1 2 3 4 5; do
        pg_port=$((20000 + RANDOM % 40000))
        "${as_server[@]}" "$pg_bin/postgres" -D "$pg_folder/data" -p "$pg_port" -k "$pg_folder" \
            -c listen_addresses=127.0.0.1 "$@" >>"$log" 2>&1 &
        pg_job=$!
        deadline=$((SECONDS + 30))
        while kill -0 "$pg_job" 2>/dev/null && ((SECONDS < deadline)); do
            if "$pg_bin/pg_isready" -q -h "$pg_folder" -p "$pg_port" -U postgres -d postgres; then
                pg_superuser=("$pg_bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$pg_folder" -p "$pg_port" -U postgres)
                return 0
            fi
            sleep 0.1
        done
        echo "PostgreSQL did not start on port $pg_port (try $attempt)" >>"$log"
        private_postgres_stop
    done
    return 1
}

private_postgres_stop() {
    local server
    [[ -n $pg_folder ]] || return 0
    server=$(head -n 1 "$pg_folder/data/postmaster.pid" 2>/dev/null || true)
    if [[ -n $server && $(cat "/proc/$server/comm" 2>/dev/null) == postgres ]]; then
        kill -INT "$server" 2>/dev/null || true
        for _ in $(seq 300); do
            kill -0 "$server" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$server" 2>/dev/null; then kill -QUIT "$server" 2>/dev/null || true; fi
    fi
    if [[ -n $pg_job ]]; then wait "$pg_job" 2>/dev/null || true; fi
    pg_job=
}
