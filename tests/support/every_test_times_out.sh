#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every test of the build has a TIMEOUT of its own, so that one that hangs fails the suite
# instead of holding it for ctest's default of 1,500 s. Names those that have none.
#
# Usage: every_test_times_out.sh CTEST BUILD-FOLDER
set -euo pipefail
"$1" --test-dir "$2" --show-only=json-v1 | python3 -c '
import json, sys
tests = json.load(sys.stdin)["tests"]
untimed = [t["name"] for t in tests
           if not any(p["name"] == "TIMEOUT" and float(p["value"]) > 0 for p in t.get("properties", []))]
for name in untimed:
    print("no TIMEOUT:", name)
sys.exit(1 if untimed else 0)
'
