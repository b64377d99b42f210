#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line, answered without a window: --help and --version print and succeed, and a
# mistake prints what is wrong and the usage, and fails. No display is given, so a program
# that tried to open its window here would fail instead.
#
# Usage: command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1
version=$2
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

run() {  # expected-status, arguments...: runs the program, leaves stdout and stderr in $out and $err
    local expected=$1
    shift
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" 2>"$work/err")
    local status=$?
    err=$(cat "$work/err")
    [[ $status -eq $expected ]] || fail "radiksa $* exited with $status, not $expected; stderr: $err"
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for help in --help -h; do
    run 0 "$help"
    [[ $out == *"Naudojimas: radiksa [--journal FAILAS] [--language KALBA]"* && $out == *"--journal FAILAS"* &&
       $out == *"--language KALBA"* && $out == *"--version"* ]] \
        || fail "radiksa $help does not print the usage and the options: $out"
    [[ -z $err ]] || fail "radiksa $help writes to stderr: $err"
done

for option in --version -v; do
    run 0 "$option"
    [[ $out == "radiksa $version" ]] || fail "radiksa $option prints '$out', not 'radiksa $version'"
done

# Mistakes: each names what is wrong, then gives the usage; nothing on stdout.
declare -A mistakes=(
    [--bogus]="nežinoma parinktis „--bogus“"
    [-x]="nežinoma parinktis „-x“"
    [extra]="nežinomas argumentas „extra“"
    [--journal]="parinkčiai --journal reikia failo vardo"
    [--language]="parinkčiai --language reikia kalbos: lt arba en"
    ["--language de"]="nežinoma kalba „de“: galima lt arba en"
)
for arguments in "${!mistakes[@]}"; do
    run 2 $arguments
    [[ $err == "radiksa: ${mistakes[$arguments]}"* && $err == *"Naudojimas: radiksa"* ]] \
        || fail "radiksa $arguments: stderr is '$err'"
    [[ -z $out ]] || fail "radiksa $arguments writes to stdout: $out"
done
run 2 --journal ""
run 2 --journal j.csv extra

exit $((failures > 0))
