#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given seconds (or FUZZ_RUNS inputs,
# whichever comes first), all at once, each on a
# working copy of its seed corpus; prints one summary line a target and fails when any
# target found a crash (its input is kept beside the log).
set -euo pipefail
# Absolute paths: targets that write library files work in a directory of their own.
build=$(realpath "$1") seconds=$2
seeds="$(realpath "$(dirname "$0")")/corpus"
status=0
pids=()
names=()
for target in "$build"/fuzz/*_fuzz; do
  name=$(basename "$target")
  work="$build/fuzz-work/$name"
  mkdir -p "$work/corpus" "$work/found"
  [ -d "$seeds/$name" ] && cp -n "$seeds/$name"/* "$work/corpus/" 2>/dev/null || true
  "$target" -max_total_time="$seconds" -runs="${FUZZ_RUNS:--1}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/found/" "$work/corpus" >"$work/log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
for i in "${!pids[@]}"; do
  name=${names[$i]}
  log="$build/fuzz-work/$name/log"
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1)
    echo "fuzz $name: ${runs:-?} inputs, $cov, clean"
  else
    echo "fuzz $name: FAILED, see $log" >&2
    tail -40 "$log" >&2
    status=1
  fi
done
exit $status
