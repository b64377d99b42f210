#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where start-up goes: runs each start-up probe once under callgrind (offscreen platform) and
# prints the instructions each thread executed until the first complete frame, and the
# functions of the UI thread that cost most. Instruction counts repeat from run to run, unlike
# times on a shared machine, so they show what a change saved. Run ./bench/run.sh or the build
# first; the profiles are left in the folder given as $2 (default: a new temporary folder).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
out=${2:-$(mktemp -d)}
mkdir -p "$out"
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

for probe in empty label_button no_picture program; do
    file="$out/callgrind.$probe"
    rm -f "$file"*
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$file" \
        "$build/bench/bench_start_$probe" >/dev/null 2>"$out/$probe.log"
    echo "== $probe: instructions per thread (the first is the UI thread)"
    for part in "$file"-*; do
        printf '  %-12s %14s\n' "${part##*-}" "$(sed -n 's/^summary: //p' "$part" | head -1)"
    done
    echo "  UI thread, most costly (inclusive):"
    callgrind_annotate --inclusive=yes "$file-01" 2>/dev/null |
        grep -E 'TForm1::|FontDatabase|setupFontEngine|standardIcon|QIcon::addFile|GlyphEngine|BackgroundPicture|ReadPicture|paintSiblingsRecursive|QApplication::QApplication|_dl_relocate_object' |
        head -14 | cut -c1-150 | sed 's/^/    /' || true  # head ends the pipe early
done
echo "profiles: $out"
