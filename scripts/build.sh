#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds the project, tests included, into build/ (or the folder given as $1,
# with further CMake options after it). BUILD_TESTING and every test are on and the benchmarks off unless
# the options say otherwise, since run.sh and bench/run.sh change them in build/ and the cache
# would keep that.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build"}
shift || true
"$root/scripts/configure.sh" "$root" "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DRADIKSA_UNIT_TESTS=ON -DRADIKSA_BENCHMARKS=OFF "$@"
cmake --build "$dir" -j"$(nproc)"
