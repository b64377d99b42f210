#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails, naming them, on the tracked C++ files that clang-format (the style in .clang-format)
# would change. `scripts/check-format.sh --fix` formats them instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --fix ]]; then
    clang-format --style=file -i "${files[@]}"
    exit 0
fi
# One clang-format for all files; it names each place it would change.
if ! report=$(clang-format --style=file --dry-run -Werror "${files[@]}" 2>&1); then
    echo "Not formatted as .clang-format says (scripts/check-format.sh --fix formats them):" >&2
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
    exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
