#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs every test. Exits non-zero on any failure.
#
#   formatting        every C++ file as .clang-format says
#   build, tests      the whole suite in build/
#   sanitizers        the whole suite again, built with AddressSanitizer,
#                     UndefinedBehaviorSanitizer and checked std:: indexing, in build-asan/;
#                     LeakSanitizer checks at the exit of every test process
#   fuzz targets      each libFuzzer target for a short run, in build-fuzz/
#
# Each stage prints how long it took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test

started=$SECONDS
stage_started=$SECONDS
stage() {
    if ((SECONDS > started)); then echo "   ($((SECONDS - stage_started)) s)"; fi
    stage_started=$SECONDS
    echo "== $*"
}

stage "Formatting"
"$root/scripts/check-format.sh"

stage "Build"
"$root/scripts/build.sh" "$root/build"
stage "Tests"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"

# No suppressions are needed.
stage "Build with sanitizers"
"$root/scripts/build.sh" "$root/build-asan" -DRADIKSA_SANITIZE=ON
stage "Tests with sanitizers"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j"$(nproc)"

# A short run of each fuzz target (scripts/fuzz-long.sh runs them long).
stage "Fuzz targets"
CC=clang-14 CXX=clang++-14 cmake -S "$root/tests/fuzz" -B "$root/build-fuzz" -DRADIKSA_FUZZ=ON >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)"
ctest --test-dir "$root/build-fuzz" --output-on-failure -j"$(nproc)"

stage "All tests passed in $((SECONDS - started)) s"
