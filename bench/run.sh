#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every benchmark and prints each figure and each ratio:
#   1. start-up to the first complete frame, whole processes started alternately: an empty
#      window, a window with one label and one button (the floor of any window that shows
#      text), the program built with its background picture turned off, and the program
#      itself, under Qt's offscreen platform and under Xvfb (in a D-Bus session bus, as on a
#      desktop);
#   2. printing's first dialog, from Ctrl+P to the dialog's first paint with the printing
#      module's load, in a process of its own each time, under both platforms;
#   3. the in-process benchmarks (Google Benchmark): the picture, repaints and resizes, the
#      window's reactions, the results sheet (copy, PDF), the journal's append, the end of a test
#      into the class's outbox and the load of Qt's Lithuanian translation, with repetitions in
#      random interleaving;
#   4. the sender against a local PostgreSQL (bench/sender.sh): 1,000 queued tests in one pass,
#      and the tests per second one server takes from 30 programs at once, without a pooler and
#      through pgbouncer in transaction mode.
# Every ratio is taken between runs measured side by side in the same run, so a shared,
# noisy machine weighs on both sides alike; still, run it when the machine is quiet (it
# prints the load first). Builds first, with the benchmarks turned on, into build/ or the
# folder given as $1.
#   ROUNDS=N      start-up rounds (default 30)
#   REPETITIONS=N in-process repetitions (default 20)
#   FILTER=REGEX  only the in-process benchmarks that match
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
rounds=${ROUNDS:-30}
repetitions=${REPETITIONS:-20}

"$root/scripts/install-deps.sh" test
"$root/scripts/build.sh" "$build" -DRADIKSA_BENCHMARKS=ON
bench="$build/bench"

echo "== Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Xvfb on a free display; it writes the display's number when it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(cat "$work/display")"

probes=(empty="$bench/bench_start_empty" label_button="$bench/bench_start_label_button"
        no_picture="$bench/bench_start_no_picture" program="$bench/bench_start_program")
startup() {  # platform, goal of program/empty, goal of program/label_button (0: none)
    "$bench/startup_driver" --rounds "$rounds" --title "start-up to the first complete frame, $1" \
        --ratio "program/empty:$2" --ratio "program/label_button:$3" --ratio label_button/empty:0 \
        --ratio program/no_picture:1.02 --rss program-empty:7 "${probes[@]}"
}

print_dialog() {  # platform, goal in ms: the median of the rounds, each a process of its own
    local times=() line
    for _ in $(seq "$rounds"); do
        line=$("$bench/bench_print_dialog" | grep '^first-print-dialog-ms ') || { echo "no print dialog" >&2; return 1; }
        times+=("${line#* }")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk -v platform="$1" -v goal="$2" '
        { t[NR] = $1 }
        END {
            median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
            printf "printing'"'"'s first dialog, %s: median %.1f ms (min-max %.1f-%.1f, %d rounds), goal <= %d ms%s\n",
                platform, median, t[1], t[NR], NR, goal, median <= goal ? "" : "  ** OVER THE GOAL **"
        }'
}

# One session bus for all, as a desktop has; without one Qt would try to start its own.
export -f startup print_dialog
export bench rounds display
probes_text=$(printf '%q ' "${probes[@]}")
dbus-run-session -- bash -c "
    set -euo pipefail
    probes=($probes_text)
    QT_QPA_PLATFORM=offscreen startup offscreen 2.2 0
    DISPLAY=$display QT_QPA_PLATFORM=xcb startup Xvfb 1.8 1.07
    echo
    echo '== Printing'
    QT_QPA_PLATFORM=offscreen print_dialog offscreen 300
    DISPLAY=$display QT_QPA_PLATFORM=xcb print_dialog Xvfb 300
" 2> >(grep -v 'Failed to set fd limit' >&2)

echo
echo "== In-process benchmarks ($repetitions repetitions, random interleaving, offscreen)"
"$bench/bench_inprocess" --benchmark_repetitions="$repetitions" ${FILTER:+--benchmark_filter="$FILTER"}

echo
BENCH_SENDER="$bench/bench_sender" "$root/bench/sender.sh"
