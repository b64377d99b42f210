#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

echo "== Build"
"$root/scripts/build.sh" "$root/build"
echo "== Tests"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
