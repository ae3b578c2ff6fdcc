#!/usr/bin/env bash
# Times qsotally-batch on generated formatted reports of 10^4, 10^5 and 10^6 lines against
# `wc -l` on the same file, and its peak memory against the report's size.
# Build first: BUILD_TYPE=Release BUILD_DIR=build-run-release scripts/build
# Usage: bench/qsotally_batch_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-run-release}
make_report=$build/bench/qsotally_make_report
batch=$build/qsotally/qsotally-batch
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Best of three wall-clock runs of a command, in seconds.
best_seconds() {
  local best=""
  for _ in 1 2 3; do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    local took=$((end - start))
    if [[ -z $best || $took -lt $best ]]; then best=$took; fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

printf '%9s %11s %9s %9s %8s %10s %9s\n' lines bytes batch_s wc_s ratio peak_KiB mem/size
for lines in 10000 100000 1000000; do
  report=$work/report-$lines.txt
  "$make_report" "$lines" >"$report"
  bytes=$(stat -c %s "$report")
  run_batch=("$batch" --column 3 --call BENCH --zone 15 --out "$work/out" "$report")
  batch_s=$(best_seconds "${run_batch[@]}")
  wc_s=$(best_seconds wc -l "$report")
  /usr/bin/time -f %M -o "$work/peak" "${run_batch[@]}" >/dev/null
  peak_kib=$(cat "$work/peak")
  awk -v l="$lines" -v b="$bytes" -v t="$batch_s" -v w="$wc_s" -v p="$peak_kib" 'BEGIN {
    printf "%9d %11d %9.3f %9.3f %8.1f %10d %9.2f\n", l, b, t, w, (w > 0 ? t / w : 0), p, p * 1024 / b
  }'
done
