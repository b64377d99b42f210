#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The translations are up to date and complete: lupdate, run as the update_translations target
# runs it, leaves every .ts file as it is (no new, changed or vanished text), and lrelease finds
# no unfinished or untranslated text.
#
#   check_translations.sh LUPDATE LRELEASE PROJECT GENERATOR "OPTIONS" TS...
#
# PROJECT is the lupdate project CMake writes for the translations (translations_project.cmake), GENERATOR
# Qt's script that turns it into lupdate's JSON, OPTIONS lupdate's options.
set -euo pipefail
lupdate=$1 lrelease=$2 project=$3 generator=$4 options=$5
shift 5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$generator"

status=0
for ts in "$@"; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    # shellcheck disable=SC2086 # the options are words
    if ! "$lupdate" -project "$work/project.json" $options -ts "$work/$name" >"$work/lupdate.log" 2>&1; then
        cat "$work/lupdate.log"
        status=1
        continue
    fi
    if ! cmp -s "$ts" "$work/$name"; then
        echo "$name: the texts of the sources have changed. Run 'cmake --build build -t update_translations'"
        echo "and translate what is new (linguist $ts):"
        diff -u "$ts" "$work/$name" || true
        status=1
    fi
    "$lrelease" "$ts" -qm "$work/${name%.ts}.qm" >"$work/lrelease.log" 2>&1 || status=1
    if grep -Eq '[1-9][0-9]* unfinished|untranslated' "$work/lrelease.log"; then
        echo "$name: not every text is translated:"
        cat "$work/lrelease.log"
        status=1
    fi
done
[[ $status -eq 0 ]] && echo "translations up to date and complete: $*"
exit $status
