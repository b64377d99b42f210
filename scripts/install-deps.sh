#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages that are missing, with sudo when not run as root:
#
#   scripts/install-deps.sh run    what building and running the program needs (run.sh)
#   scripts/install-deps.sh test   that, what the tests need, and what only the test command,
#                                  the benchmarks and the start-up profile need (the default)
#
# The packages that building, testing and running need come from debian/control, the one list
# of them: its Build-Depends (those marked <!nocheck> only for `test`, as a package build under
# the nocheck profile leaves them out), and the package's Depends and Recommends. Below are only
# the packages that the package build does not need. (scripts/package.sh installs the packaging
# tools itself: debhelper is left out here.)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-test}

# The packages that a field of debian/control names, one a line, with the build profiles given
# as active (a space-separated list): the first of alternatives, without versions, architectures
# or :any; an entry whose <profile> restrictions the active profiles do not meet is left out,
# and so are substitution variables and debhelper-compat (a virtual package of debhelper's).
control_packages() {  # field, active profiles
    awk -v field="$1" -v profiles=" $2 " '
        function wanted(entry,    groups, n, i, terms, m, j, term, ok) {
            if (entry !~ /</) return 1
            n = split(entry, groups, "<")
            for (i = 2; i <= n; i++) {  # any one group whose every term holds
                sub(/>.*/, "", groups[i])
                m = split(groups[i], terms, " ")
                ok = 1
                for (j = 1; j <= m; j++) {
                    term = terms[j]
                    if (term ~ /^!/) ok = ok && index(profiles, " " substr(term, 2) " ") == 0
                    else ok = ok && index(profiles, " " term " ") > 0
                }
                if (ok) return 1
            }
            return 0
        }
        /^#/ { next }
        /^[^ \t]/ {
            inside = tolower($0) ~ "^" tolower(field) ":"
            sub(/^[^:]*:/, "")
        }
        inside { text = text " " $0 }
        END {
            n = split(text, entries, ",")
            for (i = 1; i <= n; i++) {
                entry = entries[i]
                sub(/\|.*/, "", entry)
                if (!wanted(entry)) continue
                gsub(/\([^)]*\)|\[[^]]*\]|<[^>]*>|:[a-z]+/, "", entry)
                gsub(/[ \t]/, "", entry)
                if (entry != "" && entry !~ /^\$\{/ && entry != "debhelper-compat") print entry
            }
        }' "$root/debian/control"
}

case $mode in
    run) profiles=nocheck ;;
    test) profiles= ;;
    *)
        echo "usage: $0 [run|test]" >&2
        exit 2
        ;;
esac

packages=(
    # what Debian takes for granted in Build-Depends: the compiler, make, dpkg-dev
    build-essential
)
for field in Build-Depends Build-Depends-Arch Build-Depends-Indep Depends Recommends; do
    mapfile -t -O "${#packages[@]}" packages < <(control_packages "$field" "$profiles")
done

if [[ $mode == test ]]; then
    packages+=(
        # the C++ files' formatting (check-format.sh) and the licence check (reuse lint)
        clang-format reuse
        # the fuzz targets (tests/fuzz/): clang and its libFuzzer and sanitizer runtimes
        clang-14 libclang-rt-14-dev
        # the end-to-end tests: a private X server, a private D-Bus session and accessibility
        # bus, the tree read over AT-SPI, a screen reader, real key and mouse events, the
        # Lithuanian letters on the keyboard, screenshots
        xvfb xauth dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca xdotool x11-xserver-utils imagemagick
        # the benchmarks (bench/): Google Benchmark, and the start-up profile's instruction counts
        libbenchmark-dev valgrind
    )
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
# Another apt run (an unattended upgrade) holds the lock for a while at most.
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo[@]}" "${apt[@]}" update -qq
# Through env, so that sudo passes it on: krb5-config would otherwise ask for a realm.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
