#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every fuzz target for a long time: scripts/fuzz-long.sh [seconds per target] [build folder]
# (default 600 s, build-fuzz/). The inputs found are kept in <build>/corpus/<target>
# and reused by the next run; a crash or a failed check leaves its input in
# <build>/artifacts/ and makes the script fail. Prints executions and findings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
build=${2:-"$root/build-fuzz"}

"$root/scripts/install-deps.sh" test
CC=clang-14 CXX=clang++-14 "$root/scripts/configure.sh" "$root/tests/fuzz" "$build" -DRADIKSA_FUZZ=ON
cmake --build "$build" -j"$(nproc)"

declare -A seeds=([fuzz_live_hint]=live_hint [fuzz_parse_int32]=parse_int32 [fuzz_digit_string]=digit_string
    [fuzz_iso_time]=iso_time [fuzz_settings]=settings [fuzz_outbox_file]=outbox_file [fuzz_passwords]=passwords
    [fuzz_journal_tail]=journal_tail)
failed=0
summary=()
for target in fuzz_live_hint fuzz_parse_int32 fuzz_digit_string fuzz_iso_time fuzz_settings fuzz_outbox_file \
    fuzz_passwords fuzz_journal_tail; do
  mkdir -p "$build/corpus/$target" "$build/artifacts"
  log="$build/$target.log"
  echo "== $target for ${seconds}s (log: $log)"
  status=0
  "$build/$target" -max_total_time="$seconds" -timeout=10 -max_len=1024 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "$root/tests/fuzz/corpus/${seeds[$target]}" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # A run that stopped early prints no final stats; its last progress line counts.
  [[ -n "$runs" ]] || runs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  corpus=$(find "$build/corpus/$target" -type f | wc -l)
  if [[ $status -eq 0 ]]; then
    summary+=("$target: ${runs:-?} executions, corpus $corpus inputs, nothing found")
  else
    failed=1
    summary+=("$target: FAILED after ${runs:-?} executions (exit $status); see $log and $build/artifacts/")
    grep -E 'FUZZ CHECK FAILED|ERROR: (Address|Undefined|libFuzzer)|runtime error|Test unit written' "$log" | head -5 >&2 || true
  fi
done
printf '%s\n' "${summary[@]}"
exit $failed
