#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A made-up language, for the test that a new language needs its .ts file alone: lupdate reads
# the sources as the translations' build has it read them, into a new .ts file, and every text
# found is translated as itself between ‹ and ›; lrelease then builds its .qm beside it.
#
#   make_up_language.sh LUPDATE LRELEASE PROJECT GENERATOR "OPTIONS" TS
#
# PROJECT is the lupdate project CMake writes for the translations, GENERATOR Qt's script that
# turns it into lupdate's JSON, OPTIONS lupdate's options, TS the file to make:
# .../radiksa_<code>.ts.
set -euo pipefail
lupdate=$1 lrelease=$2 project=$3 generator=$4 options=$5 ts=$6
code=$(basename "$ts" .ts)
code=${code#radiksa_}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -DIN_FILE="$project" -DOUT_FILE="$work/project.json" -P "$generator"
rm -f "$ts"
# shellcheck disable=SC2086 # the options are words
if ! "$lupdate" -project "$work/project.json" $options -target-language "$code" -ts "$ts" >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log"
    exit 1
fi
# Each <translation type="unfinished"></translation> after a <source> (which may run over lines)
# becomes that source between ‹ and ›, escaped as it is.
awk '
    /<source>/ { text = ""; open = 1 }
    open { text = text (text == "" ? "" : "\n") $0 }
    open && /<\/source>/ {
        open = 0
        sub(/^[ \t]*<source>/, "", text)
        sub(/<\/source>.*$/, "", text)
    }
    /<translation type="unfinished"><\/translation>/ {
        indent = $0
        sub(/<.*$/, "", indent)
        print indent "<translation>‹" text "›</translation>"
        next
    }
    { print }
' "$ts" >"$work/made-up.ts"
mv "$work/made-up.ts" "$ts"
if grep -q 'type="unfinished"' "$ts"; then
    echo "$ts: a text is left untranslated"
    exit 1
fi
if ! "$lrelease" "$ts" -qm "${ts%.ts}.qm" >"$work/lrelease.log" 2>&1; then
    cat "$work/lrelease.log"
    exit 1
fi
