#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line, answered without a window: --help and --version print and succeed, also
# among Qt's options, and a mistake prints what is wrong and where to read more, and fails,
# in the language a --language anywhere on the line chooses; --pending, --send and
# --retry-rejected read the class's outbox (a file written by hand, in its documented format)
# and send nowhere or to a port where nothing listens, as --check checks, or, in a mount
# namespace of their own, without libpq or where a damaged test cannot be set aside. No display
# is given, so a program that tried to open its window here would fail instead.
#
# Usage: command_line.sh PROGRAM VERSION
#
# The program runs in the C locale, which shows Lithuanian, unless $locale names another.
set -uo pipefail
program=$1
version=$2
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

run() {  # expected-status, arguments...: runs the program, leaves stdout and stderr in $out and $err
    local expected=$1
    shift
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_MESSAGES LC_ALL="${locale:-C.UTF-8}" QT_QPA_PLATFORM=xcb \
        "${mounted[@]}" "$program" "$@" 2>"$work/err")
    local status=$?
    err=$(cat "$work/err")
    [[ $status -eq $expected ]] || fail "radiksa $* exited with $status, not $expected; stderr: $err"
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/support/waiting_test.sh
source "$(dirname "$0")/../support/waiting_test.sh"
mounted=()

# A mount namespace of the program's own, as root (or as root of a user namespace of its own),
# where bind mounts, each given as SOURCE TARGET OPTIONS, are made before the program starts.
private=()
if unshare -m true 2>/dev/null; then
    private=(unshare -m)
elif unshare -rm true 2>/dev/null; then
    private=(unshare -rm)
fi
# shellcheck disable=SC2016  # expanded by the shell in the namespace
bind_then_run='while [ "$1" != -- ]; do mount --bind -o "$3" "$1" "$2" || exit 99; shift 3; done; shift; exec "$@"'
with_mounts() {  # expected-status, SOURCE TARGET OPTIONS ..., --, arguments...: run, with those mounts
    local expected=$1
    shift
    local binds=()
    while [[ $1 != -- ]]; do
        binds+=("$1" "$2" "$3")
        shift 3
    done
    shift
    mounted=("${private[@]}" sh -c "$bind_then_run" sh "${binds[@]}" --)
    run "$expected" "$@"
    mounted=()
}

for help in --help -h "-platform xcb -style Fusion --help"; do
    # shellcheck disable=SC2086  # the words of the arguments
    run 0 $help
    [[ $out == *"Naudojimas: radiksa [--journal FAILAS]"* && $out == *"--journal FAILAS"* &&
       $out == *"--language KALBA"* && $out == *"--version"* ]] \
        || fail "radiksa $help does not print the usage and the options: $out"
    [[ -z $err ]] || fail "radiksa $help writes to stderr: $err"
done

# GNU's form: the name and the version, the copyright, the licence with no warranty.
for option in --version -v; do
    run 0 "$option"
    [[ $(head -n 1 <<<"$out") == "radiksa $version" ]] || fail "radiksa $option prints '$out', not 'radiksa $version' first"
    [[ $(sed -n 2p <<<"$out") == "Copyright (C) "[0-9]*" Radiksa developers" && $out == *"GPLv3+"* &&
        $out == *"garantija neteikiama"* ]] || fail "radiksa $option tells no copyright, licence or warranty: $out"
done

# Mistakes: each names what is wrong on one line, then where to read more; nothing on stdout.
declare -A mistakes=(
    [--bogus]="nežinoma parinktis „--bogus“"
    [-x]="nežinoma parinktis „-x“"
    [-p]="nežinoma parinktis „-p“"
    ["-platformx offscreen"]="nežinoma parinktis „-platformx“"
    [-platform]="parinkčiai -platform reikia reikšmės"
    [extra]="nežinomas argumentas „extra“"
    [--journal]="parinkčiai --journal reikia failo vardo"
    [--database]="parinkčiai --database reikia jungties eilutės"
    [--language]="parinkčiai --language reikia kalbos kodo"
    ["--language de"]="nežinoma kalba „de“; galimos: lt, en, pl, ru, uk"
    ["--send --pending"]="parinkčių --send ir --pending negalima naudoti kartu"
)
for arguments in "${!mistakes[@]}"; do
    run 2 $arguments
    [[ $err == "radiksa: ${mistakes[$arguments]}"$'\n'"Daugiau informacijos: „radiksa --help“." ]] \
        || fail "radiksa $arguments: stderr is '$err'"
    [[ -z $out ]] || fail "radiksa $arguments writes to stdout: $out"
done
run 2 --journal ""
run 2 --journal j.csv extra
run 2 --database ""

# In English: asked for, or the desktop's language; Lithuanian when the option says so.
run 0 --language en --help
[[ $out == "Usage: radiksa [--journal FILE] [--database CONNINFO]"* && $out == *"--language LANGUAGE"* &&
   $out == *"Options:"* ]] || fail "radiksa --language en --help is not in English: $out"
locale=en_GB.UTF-8 run 0 --version
[[ $out == *"There is NO WARRANTY"* ]] || fail "radiksa --version on an English desktop: $out"
locale=en_GB.UTF-8 run 2 --journal
[[ $err == "radiksa: option --journal needs a file name"$'\n'"Try 'radiksa --help' for more information." ]] \
    || fail "radiksa --journal on an English desktop: $err"
# A mistake before --language is told in the language it names.
run 2 --bogus --language en
[[ $err == "radiksa: unknown option “--bogus”"$'\n'"Try 'radiksa --help' for more information." ]] \
    || fail "radiksa --bogus --language en: $err"
locale=en_GB.UTF-8 run 2 extra --language=lt
[[ $err == "radiksa: nežinomas argumentas „extra“"$'\n'* ]] || fail "radiksa extra --language=lt on an English desktop: $err"
locale=en_GB.UTF-8 run 2 --language xx
[[ $err == "radiksa: unknown language “xx”; the languages are: lt, en, pl, ru, uk"* ]] || fail "radiksa --language xx on an English desktop: $err"
locale=en_GB.UTF-8 run 0 --language=lt --help
[[ $out == "Naudojimas: radiksa"* ]] || fail "radiksa --language=lt --help on an English desktop: $out"

# The desktops of Lithuania's other classrooms: the help and a mistake (with where to read more)
# in their language, the help within 80 columns.
declare -A usage=([pl_PL]="Użycie: radiksa [--journal PLIK]" [ru_RU]="Использование: radiksa [--journal ФАЙЛ]"
                  [uk_UA]="Використання: radiksa [--journal ФАЙЛ]")
declare -A more=([pl_PL]="Więcej informacji: „radiksa --help”." [ru_RU]="Подробнее: «radiksa --help»."
                 [uk_UA]="Докладніше: «radiksa --help».")
declare -A needs_file=([pl_PL]="opcja --journal wymaga nazwy pliku"
                       [ru_RU]="для параметра --journal нужно указать имя файла"
                       [uk_UA]="для параметра --journal слід вказати назву файлу")
for desktop in "${!usage[@]}"; do
    locale=$desktop.UTF-8 run 0 --help
    [[ $out == "${usage[$desktop]}"* ]] || fail "radiksa --help on a $desktop desktop: $out"
    while IFS= read -r line; do
        (( $(LC_ALL=C.UTF-8 wc -m <<<"$line") <= 81 )) || fail "radiksa --help on a $desktop desktop is wider than 80 columns: $line"
    done <<<"$out"
    locale=$desktop.UTF-8 run 2 --journal
    [[ $err == "radiksa: ${needs_file[$desktop]}"$'\n'"${more[$desktop]}" ]] \
        || fail "radiksa --journal on a $desktop desktop: $err"
done

# libpq and the libraries it brings are loaded when results are first sent, and Qt Print Support
# when the pupil first prints (the printing module), not at every start.
for library in 'libpq\.so' 'libQt6PrintSupport\.so'; do
    if ldd "$program" | grep -q "$library"; then
        fail "the program is linked with ${library//\\/}: $(ldd "$program" | grep "$library")"
    fi
done

# The outbox, in a home of its own; no configuration of the machine counts.
export HOME=$work/home XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/school
mkdir -p "$HOME"
for option in --pending --send; do
    run 0 "$option"
    [[ $out == "Nieko nelaukia." ]] || fail "radiksa $option with nothing waiting: '$out'"
done
[[ ! -e $XDG_STATE_HOME ]] || fail "radiksa --pending or --send created $(find "$XDG_STATE_HOME")"

id=0e9c3f3a-5d2b-4c1e-9a7f-3b2c1d0e9f8a
write_waiting_test "$id"
run 0 --pending
[[ $out == *"Laukia testų: 1"* && $out == *"$id"*"2 testas  Kontrolinis  nebaigtas, 1 iš 10  ona (Ona Onaitytė)"* ]] \
    || fail "radiksa --pending does not list the waiting test: $out"
run 0 --pending --language en
[[ $out == *"Tests waiting: 1"* && $out == *"$id"*"test 2  Graded  unfinished, 1 of 10  ona (Ona Onaitytė)"* &&
   $out == *"No database is set"* ]] || fail "radiksa --pending --language en is not in English: $out"
run 1 --send
[[ $err == *"duomenų bazė nenustatyta"* ]] || fail "radiksa --send without a database: '$err'"

closed="host=127.0.0.1 port=1 user=lab password=topsecret dbname=radiksa connect_timeout=2"
run 1 --send --database "$closed"
[[ $err == *"nepavyko prisijungti prie duomenų bazės"*"dar laukia: 1"* ]] || fail "radiksa --send to nowhere: '$err'"
run 0 --pending
[[ $out == *"Paskutinė klaida: nepavyko prisijungti"* ]] || fail "radiksa --pending gives no last error: $out"
run 1 --send --database "$closed" --language en
[[ $err == "radiksa: the results could not be sent: could not connect to the database: "*"; still waiting: 1" ]] \
    || fail "radiksa --send --language en to nowhere: '$err'"
[[ "$out$err" != *topsecret* ]] || fail "a password was printed: $out $err"
[[ -f $XDG_STATE_HOME/radiksa/outbox/$id.test ]] || fail "the waiting test is gone after a failed --send"

# libpq's words on one line, and a URI's password masked where libpq quotes it whole.
run 1 --send --database "postgresql://lab:Slap%zztas@[::1/radiksa"
[[ $err != *Slap* && $err == *"********"* && $(wc -l <<<"$err") -eq 1 ]] \
    || fail "radiksa --send with a URI libpq refuses: '$err'"

# A test set aside: --send says so with a status of its own, --pending lists it with its
# reason, --retry-rejected puts it back, and --send waits on it again.
mkdir -p "$XDG_STATE_HOME/radiksa/rejected"
mv "$XDG_STATE_HOME/radiksa/outbox/$id.test" "$XDG_STATE_HOME/radiksa/rejected/"
printf '%s\n' refused-row 'radiksa.deliver refused the test by its rule "grade"' \
    >"$XDG_STATE_HOME/radiksa/rejected/$id.reason"
run 3 --send
[[ $err == *"Atidėta testų: 1"* ]] || fail "radiksa --send with a test set aside: '$err'"
run 0 --pending
[[ $out == *"Atidėta testų: 1"*"$id"*'by its rule "grade"'* ]] || fail "radiksa --pending of a test set aside: $out"
run 0 --retry-rejected
[[ $out == *"testų: 1"* && -f $XDG_STATE_HOME/radiksa/outbox/$id.test && ! -e $XDG_STATE_HOME/radiksa/rejected/$id.reason ]] \
    || fail "radiksa --retry-rejected did not put the test back: $out $err"
run 1 --send --database "$closed"
run 2 --send --retry-rejected
[[ $err == *"parinkčių --send ir --retry-rejected negalima naudoti kartu"* ]] || fail "two commands at once: '$err'"

# --check, without a display: one line per check, 0 only when a test could go now.
run 1 --check
[[ $out == "klaida  prisijungimas: duomenų bazė nenustatyta"* ]] || fail "radiksa --check without a database: '$out'"
run 1 --check --database "$closed"
[[ $out == "klaida  prisijungimas: nepavyko prisijungti"* && $out != *topsecret* && $(wc -l <<<"$out") -eq 1 ]] \
    || fail "radiksa --check to nowhere: '$out'"
run 1 --check --language en
[[ $out == "error  connection: no database is set"* ]] || fail "radiksa --check in English: '$out'"

# A file no Radiksa wrote is set aside as damaged, and --pending says so: no server refused it.
damaged=5f0c2d4e-8a1b-4c3d-9e2f-0a1b2c3d4e5f
printf 'radiksa-outbox 0\nend\n' >"$XDG_STATE_HOME/radiksa/outbox/$damaged.test"
run 3 --send --database "$closed"
[[ $err == *"atidėta sugadintų failų: 1"* && $err != *"atmestų"* ]] || fail "radiksa --send on a damaged file: '$err'"
run 0 --pending
[[ $out == *"Atidėta, failai sugadinti: 1"*"$damaged  sugadintas failas: "* && $out != *"atmetė"* ]] \
    || fail "radiksa --pending does not tell a damaged file from a refused test: $out"
[[ -f $XDG_STATE_HOME/radiksa/outbox/$id.test ]] || fail "the readable test was set aside with the damaged one"
rm -f "$XDG_STATE_HOME/radiksa/rejected/$damaged".*

# The school's file wins over the command line, and says so.
mkdir -p "$work/school/radiksa"
echo "database=$closed" >"$work/school/radiksa/radiksa.conf"
run 1 --send --database "host=elsewhere"
[[ $err == *"--database nepaisoma"* && $err == *"nepavyko prisijungti"* ]] || fail "the school's database: '$err'"

# In a namespace of its own: the program without libpq (/dev/null bound over the library)
# fails to send, says why, and keeps the test; then a damaged test that cannot be set aside
# (the folder of rejected tests read-only) still waits, and so --send fails.
if [[ ${#private[@]} -eq 0 ]]; then
    echo "SKIPPED: no mount namespace of its own here, so nothing is hidden from the program"
else
    rm -rf "$work/school"
    libpq=$(ldconfig -p | awk '/libpq\.so\.5 /{print $NF; exit}')
    [[ -n $libpq ]] || fail "libpq.so.5 is not in the loader's cache"
    with_mounts 1 /dev/null "$libpq" ro -- --send --database "$closed"
    [[ $err == *"nepavyko įkelti PostgreSQL kliento bibliotekos"*"dar laukia: 1"* ]] \
        || fail "radiksa --send without libpq: '$err'"
    [[ -f $XDG_STATE_HOME/radiksa/outbox/$id.test ]] || fail "the waiting test is gone after --send without libpq"

    export XDG_STATE_HOME=$work/damaged
    damaged=5f0b7c1e-2a3d-4e5f-8a9b-0c1d2e3f4a5b
    mkdir -p "$XDG_STATE_HOME/radiksa/outbox" "$XDG_STATE_HOME/radiksa/rejected"
    printf '%s\n' 'radiksa-outbox 1' "id	$damaged" 'test	7' >"$XDG_STATE_HOME/radiksa/outbox/$damaged.test"
    rejected=$XDG_STATE_HOME/radiksa/rejected
    with_mounts 1 "$rejected" "$rejected" ro -- --send --database "$closed"
    [[ "$out$err" == *"dar laukia: 1"* ]] || fail "radiksa --send with a damaged test left waiting: '$out' '$err'"
    [[ -f $XDG_STATE_HOME/radiksa/outbox/$damaged.test ]] || fail "the damaged test that could not be set aside is gone"
    # Set aside at last: --send's status of its own for it, and named as a damaged file.
    run 3 --send --database "$closed"
    [[ $out == *"atidėta sugadintų failų: 1"* && ! -e $XDG_STATE_HOME/radiksa/outbox/$damaged.test ]] \
        || fail "radiksa --send does not set a damaged test aside: '$out' '$err'"
fi

exit $((failures > 0))
