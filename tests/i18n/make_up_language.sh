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
python3 - "$ts" <<'PY'
import sys
import xml.etree.ElementTree as ET

tree = ET.parse(sys.argv[1])
for message in tree.iter("message"):
    translation = message.find("translation")
    translation.attrib.pop("type", None)
    translation.text = "‹" + message.findtext("source") + "›"
tree.write(sys.argv[1], encoding="utf-8", xml_declaration=True)
PY
if ! "$lrelease" "$ts" -qm "${ts%.ts}.qm" >"$work/lrelease.log" 2>&1; then
    cat "$work/lrelease.log"
    exit 1
fi
