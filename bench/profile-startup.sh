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

# What each control costs until the first frame: its making and settings, line by line of
# window/Unit1.cpp (what the line calls included), and the paint of the controls on screen.
echo "== program: the controls' making, UI thread (instructions; lines of 10000 and more)"
callgrind_annotate --inclusive=yes --auto=yes --show-percs=no "$out/callgrind.program-01" "$root/window/Unit1.cpp" \
    2>/dev/null | awk '
    /^-- Auto-annotated source:/ { inside = index($0, "window/Unit1.cpp") > 0 }
    !inside { next }
    /^ *[0-9,]+ +=>/ { n = $1; gsub(",", "", n); cost += n; next }
    /^ *([0-9,]+|\.) / {
        if (line != "" && cost >= 10000) printf "  %12d %s\n", cost, line
        line = substr($0, index($0, $2)); n = $1; gsub(",", "", n); cost = (n == ".") ? 0 : n
    }
    END { if (line != "" && cost >= 10000) printf "  %12d %s\n", cost, line }' | grep -v 'events annotated' |
    cut -c1-150
echo "== program: the paint of the controls on screen, UI thread (instructions, all calls)"
callgrind_annotate --inclusive=yes --show-percs=no "$out/callgrind.program-01" 2>/dev/null |
    grep -E '^ *[0-9,]+ .*paintEvent\(QPaintEvent' | cut -c1-150 | sed 's/^/  /'
echo "profiles: $out"
