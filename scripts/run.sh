#!/usr/bin/env bash
# Installs what is missing, builds, and opens the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  cat >&2 <<MSG
There is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
The program is built: $root/build/radiksa
To run it without a screen, under a virtual X server:
  xvfb-run -a $root/build/radiksa
MSG
  exit 1
fi
exec "$root/build/radiksa"
