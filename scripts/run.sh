#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building and running the program needs, builds the program alone (no tests,
# no benchmarks) in build/, and opens it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" run
"$root/scripts/configure.sh" "$root" "$root/build" -DBUILD_TESTING=OFF
cmake --build "$root/build" --target radiksa -j"$(nproc)"
program=$root/build/app/radiksa
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  cat >&2 <<MSG
There is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
The program is built: $program
To run it without a screen, under a virtual X server:
  xvfb-run -a $program
MSG
  exit 1
fi
exec "$program"
