#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program with the arguments given (Qt's -platform offscreen among them, or with a
# display) and waits for its first complete frame: the main window painted whole and flushed to
# the window system, which Qt's own log of widget painting tells ("Flushing QRegion(0,0 WxH) of
# TForm1", category qt.widgets.painting). Then it ends the program. Fails if the program ends
# before that, if it says anything but the painting log (a warning of Qt's too), or if no frame
# comes within 30 seconds. The program gets a home, configuration and runtime folders of its own.
#
# Usage: first_frame.sh [--size WIDTHxHEIGHT] PROGRAM [ARGUMENTS...]   (the size: 810x490)
#
# Run by the tests (with Qt's options) and by the Debian package's autopkgtest (the installed
# program).
set -uo pipefail
size=810x490
if [[ ${1:-} == --size ]]; then
    size=$2
    shift 2
fi
program=$1
shift

work=$(mktemp -d)
pid=
cleanup() {
    if [[ -n $pid ]]; then kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/config" "$work/run"
chmod 700 "$work/run"

env -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config" \
    XDG_RUNTIME_DIR="$work/run" QT_LOGGING_RULES='qt.widgets.painting=true' \
    "$program" "$@" >"$work/out" 2>"$work/log" &
pid=$!

frame="Flushing QRegion(0,0 $size) of TForm1"
deadline=$((SECONDS + 30))
until grep -qF "$frame" "$work/log"; do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        pid=
        echo "FAILED: radiksa $* ended with status $status before its first frame; it wrote:" >&2
        cat "$work/out" "$work/log" >&2
        exit 1
    fi
    if ((SECONDS > deadline)); then
        echo "FAILED: radiksa $* drew no first frame of $size within 30 s; the last of its painting log:" >&2
        tail -n 5 "$work/log" >&2
        exit 1
    fi
    sleep 0.1
done

said=$(cat "$work/out" "$work/log" | grep -v '^qt\.widgets\.painting: ')
if [[ -n $said ]]; then
    echo "FAILED: radiksa $* said on its way to the first frame:" >&2
    echo "$said" >&2
    exit 1
fi
echo "radiksa $*: its first frame, $size"
