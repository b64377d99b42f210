#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The teacher's view on the school's database while a pupil works: a PostgreSQL server of this
# test's own (Debian's postgresql, in a temporary folder, on a port of its own) gets SCHEMA, a
# shared lab login "lab" in radiksa_lab and a teacher's login "mokytoja" in radiksa_teacher,
# both with passwords over TCP; then class_view_database.py drives the two programs on a private
# X server. The server is ended by its process id.
#
# Usage: class_view_database.sh RADIKSA RADIKSA_CLASS SCHEMA OUT_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
schema=$3
# shellcheck source=tests/support/private_postgres.sh
source "$here/../support/private_postgres.sh"
for name in $(compgen -e); do
    if [[ $name == PG* ]]; then unset "$name"; fi
done
work=$(mktemp -d)
chmod 755 "$work"  # the server's user reaches its folder through it
cleanup() {
    private_postgres_stop
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    cat "$work"/*.log >&2
    exit 1
}
private_postgres_start "$work/pg" "$work/postgres.log" -c fsync=off -c full_page_writes=off ||
    fail "PostgreSQL did not start"
"${pg_superuser[@]}" -d postgres -c 'CREATE DATABASE radiksa' >"$work/setup.log" 2>&1 || fail "CREATE DATABASE failed"
"${pg_superuser[@]}" -d radiksa -f "$schema" >>"$work/setup.log" 2>&1 || fail "$schema did not load"
# The passwords on psql's standard input, never on a command line.
"${pg_superuser[@]}" -d radiksa >>"$work/setup.log" 2>&1 <<'SQL' || fail "the logins were not made"
CREATE ROLE lab LOGIN PASSWORD 'lab-secret' IN ROLE radiksa_lab;
CREATE ROLE mokytoja LOGIN PASSWORD 'mokytoja-secret' IN ROLE radiksa_teacher;
SQL
/usr/bin/python3 "$here/class_view_database.py" "$1" "$2" "$4" "$pg_port"
