#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target at once for the given seconds; fails when one of them finds anything.
# Usage: fuzz/run-fuzz.sh <build dir> <seconds>
set -uo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
targets=(save_file content)
targets+=(conversion_reply)
targets+=(replay_script)
targets+=(journal)
# Inputs large enough for deep nesting and long lists where the reader bounds them.
declare -A maxlen=([save_file]=65536 [replay_script]=65536 [journal]=65536)
mkdir -p "$build/artifacts"

declare -A pids
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus-$t"
  # The first folder collects what the run finds; the committed seeds are only read.
  "$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    ${maxlen[$t]:+-max_len=${maxlen[$t]}} \
    -dict="$here/$t.dict" -artifact_prefix="$build/artifacts/$t-" \
    "$build/corpus-$t" "$here/corpus/$t" >"$build/fuzz_$t.log" 2>&1 &
  pids[$t]=$!
done

failed=0
for t in "${targets[@]}"; do
  if wait "${pids[$t]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz_$t.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/fuzz_$t.log")
    echo "fuzz_$t: $runs executions in ${seconds} s ($rate/s), no finding"
  else
    failed=1
    echo "fuzz_$t: FINDING (log: $build/fuzz_$t.log, input saved under $build/artifacts/)"
    grep -v '^#' "$build/fuzz_$t.log" | tail -40
  fi
done
exit $failed
