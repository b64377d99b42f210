#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

echo "== Build"
"$root/scripts/build.sh" "$root/build"
echo "== Tests"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"

# The whole suite again with AddressSanitizer, UndefinedBehaviorSanitizer and,
# at the exit of every test process, LeakSanitizer. No suppressions are needed.
echo "== Build with sanitizers"
"$root/scripts/build.sh" "$root/build-asan" -DRADIKSA_SANITIZE=ON -DRADIKSA_BENCHMARKS=OFF
echo "== Tests with sanitizers"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j"$(nproc)"

# A short run of each fuzz target (scripts/fuzz-long.sh runs them long).
echo "== Fuzz targets"
CC=clang-14 CXX=clang++-14 cmake -S "$root/tests/fuzz" -B "$root/build-fuzz" -DRADIKSA_FUZZ=ON >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)"
ctest --test-dir "$root/build-fuzz" --output-on-failure -j"$(nproc)"
