#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures a build folder with Ninja: scripts/configure.sh SOURCE BUILD [CMake options...].
# Ninja compiles a target's files as soon as what they include is there, not only once the
# libraries it links are built, which keeps both cores busy. A folder configured earlier with
# another generator is configured afresh.
set -euo pipefail
source=$1
build=$2
shift 2
if [[ -f $build/CMakeCache.txt ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -G Ninja -S "$source" -B "$build" "$@" >/dev/null
