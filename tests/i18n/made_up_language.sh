#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program with a made-up language built in, "qaa": its .ts file made in the build folder
# from the sources, every text translated as itself between ‹ and ›, and nothing else changed
# (make_up_language.sh). Asked for on the command line or in the school's settings, it is what the
# program writes on the terminal: the help and the languages it lists, a mistake, the version,
# the notes on the settings, --pending, and the sender's messages. No display is given.
#
# Usage: made_up_language.sh PROGRAM
set -uo pipefail
program=$1
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/support/waiting_test.sh
source "$(dirname "$0")/../support/waiting_test.sh"
export HOME=$work/home XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/school
mkdir -p "$HOME"

run() {  # expected-status, arguments...: leaves stdout and stderr in $out and $err
    local expected=$1
    shift
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_MESSAGES LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
        "$program" "$@" 2>"$work/err")
    local status=$?
    err=$(cat "$work/err")
    [[ $status -eq $expected ]] || fail "radiksa $* exited with $status, not $expected; stderr: $err"
}

run 0 --language qaa --help
[[ $out == "‹Naudojimas: radiksa› [--journal ‹FAILAS›]"* && $out == *"--language ‹KALBA›"* &&
   $out == *"‹Parinktys:›"* && $out =~ "lango kalba: lt, en, "([a-z]+, )*"qaa" ]] || fail "radiksa --language qaa --help: $out"
run 2 --bogus --language=qaa
[[ $err == "radiksa: ‹nežinoma parinktis „--bogus“›"$'\n'"‹Daugiau informacijos: „radiksa --help“.›" ]] \
    || fail "radiksa --bogus --language=qaa: $err"
run 0 --version --language qaa
[[ $out == *"‹Licencija GPLv3+"* ]] || fail "radiksa --version --language qaa: $out"

run 0 --pending --language qaa
[[ $out == "‹Nieko nelaukia.›" ]] || fail "radiksa --pending --language qaa with nothing waiting: '$out'"
id=0e9c3f3a-5d2b-4c1e-9a7f-3b2c1d0e9f8a
write_waiting_test "$id"
mkdir -p "$work/school/radiksa"
echo "language=qaa" >"$work/school/radiksa/radiksa.conf"
run 0 --pending --language lt
[[ $out == "‹Laukia testų: 1 ("*"$id"*"2 testas  ‹Kontrolinis›  nebaigtas, 1 iš 10  ona (Ona Onaitytė)›"* &&
   $out == *"‹Duomenų bazė nenustatyta: raktas „database“ arba --database.›"* ]] \
    || fail "radiksa --pending in the school's language qaa: $out"
[[ $err == "radiksa: ‹--language nepaisoma: mokyklos nustatymų failas „$work/school/radiksa/radiksa.conf“ nustato „language“›" ]] \
    || fail "radiksa --pending --language lt, the school's language qaa: '$err'"

# A sender's message: the try to send, its fault, and what still waits; then the last error.
closed="host=127.0.0.1 port=1 user=lab password=topsecret dbname=radiksa connect_timeout=2"
run 1 --send --database "$closed" --language qaa
[[ $err == *"radiksa: ‹rezultatų nepavyko nusiųsti: ‹nepavyko prisijungti prie duomenų bazės: "*"››; ‹dar laukia: 1›" ]] \
    || fail "radiksa --send to nowhere in qaa: '$err'"
run 0 --pending
[[ $out == *"‹Paskutinė klaida: ‹nepavyko prisijungti prie duomenų bazės: "* ]] \
    || fail "radiksa --pending's last error in qaa: $out"

exit $((failures > 0))
