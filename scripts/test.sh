#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs every test. Exits non-zero on any failure.
#
#   formatting        every C++ file as .clang-format says
#   licences          every file's copyright and licence stated (reuse lint)
#   build, tests      the program as it ships, in build/, and the tests of it whole: the
#                     end-to-end runs, the command line, the install tree, the sender against a
#                     PostgreSQL of its own
#   sanitizers        the program built with AddressSanitizer, UndefinedBehaviorSanitizer and
#                     checked std:: indexing, in build-asan/, with the unit and widget tests
#                     and the rest of the suite; LeakSanitizer checks at the exit of every test
#                     process
#   fuzz targets      each libFuzzer target for a short run, in build-fuzz/
#
# Each test runs in one of the two builds: the unit and widget tests under the sanitizers, the
# pupil's walk and the sender in the plain build (scripts/build.sh builds every test in one).
# The suite of build/ runs while build-asan/ is built, and the fuzz targets while the suite of
# build-asan/ runs: the end-to-end test and the widget tests wait on the X server, the screen
# reader and their timers much of the time, which leaves a core to the other. Each part prints
# how long it took; the output of the part that ran beside follows its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test

started=$SECONDS
trap 'jobs -p | xargs -r kill 2>/dev/null' EXIT

# Runs "$@" in the background with its output in the file $1; `finish` waits for it.
beside() {
    local log=$1
    shift
    ( "$@" >"$log" 2>&1 ) &
    beside_pid=$!
    beside_log=$log
    beside_started=$SECONDS
}
finish() {  # what
    local status=0
    wait "$beside_pid" || status=$?
    cat "$beside_log"
    echo "   ($1: $((SECONDS - beside_started)) s, beside the step above)"
    return "$status"
}
timed() {  # what, command...
    local what=$1 from=$SECONDS
    shift
    "$@"
    echo "   ($what: $((SECONDS - from)) s)"
}

# intercept_tls_get_addr=0: g++ 12's sanitizer runtime takes a block of dynamic TLS (the Qt
# plugins' and the printing module's) whose address falls at a certain offset in its page for one
# with an old glibc's header, and the leak check at exit then crashes reading it, in whichever
# test process the heap happens to place one there. The leak check still scans the heap, the
# stacks and the static TLS.
sanitizer_options() {
    ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$@"
}

fuzz() {
    CC=clang-14 CXX=clang++-14 "$root/scripts/configure.sh" "$root/tests/fuzz" "$root/build-fuzz" -DRADIKSA_FUZZ=ON
    cmake --build "$root/build-fuzz" -j"$(nproc)"
    ctest --test-dir "$root/build-fuzz" --output-on-failure
}

echo "== Formatting"
timed formatting "$root/scripts/check-format.sh"

# Every file states its copyright and licence (scripts/add-spdx-headers.sh adds the lines).
licences() {
    local out
    if ! out=$(reuse --root "$root" lint 2>&1); then
        echo "$out"
        return 1
    fi
    tail -n 1 <<<"$out"
}
echo "== Licences"
timed licences licences

echo "== Build"
timed build "$root/scripts/build.sh" "$root/build" -DRADIKSA_UNIT_TESTS=OFF

echo "== Build with sanitizers, and beside it the tests of the build"
mkdir -p "$root/build-asan"
beside "$root/build/tests.log" ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
timed "build with sanitizers" "$root/scripts/build.sh" "$root/build-asan" -DRADIKSA_SANITIZE=ON
echo "== Tests"
finish tests

# No suppressions are needed. A short run of each fuzz target goes beside (scripts/fuzz-long.sh
# runs them long).
echo "== Tests with sanitizers, and beside them the fuzz targets"
beside "$root/build-asan/fuzz.log" fuzz
timed "tests with sanitizers" sanitizer_options ctest --test-dir "$root/build-asan" --output-on-failure -j"$(nproc)"
echo "== Fuzz targets"
finish "fuzz targets"

echo "== All tests passed in $((SECONDS - started)) s"
