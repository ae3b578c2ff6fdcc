#!/usr/bin/env bash
# Times qsotally-batch on generated formatted reports of 10^4, 10^5 and 10^6 lines against the
# I/O floor measured in the same run (bench/io_floor.sh: the report read once, the four result
# files written as durably as the tool writes them), the growth from 10^5 to 10^6 lines, and
# the peak memory against the report's size. Each time is the fastest of three runs. Two kinds
# of report: "few" names 40 zones and 300 clubs, as one station's log does; "many" names every
# zone from -9 to 99 and brings a new club on about a third of its lines, as a merged file of a
# whole contest does.
# Run by scripts/bench, or on a Release tree built by scripts/build.
# Usage: bench/qsotally_batch_bench.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bench/qsotally_batch_bench.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source bench/timing.sh

printf '%6s %9s %11s %9s %8s %9s %8s %10s %9s\n' \
  values lines bytes batch_s cpu_s floor_s ratio peak_KiB peak/size
for values in few many; do
  option=()
  if [[ $values == many ]]; then option=(--many-distinct); fi
  for lines in 10000 100000 1000000; do
    report=$work/report-$values-$lines.txt
    "$build/bench/qsotally_make_report" "${option[@]}" "$lines" >"$report"
    bytes=$(stat -c %s "$report")
    mkdir -p "$work/out" "$work/floor"
    read -r batch_s cpu_s peak_kib <<<"$(measure 3 "$build/qsotally/qsotally-batch" --column 3 \
      --call BENCH --zone 15 --out "$work/out" "$report")"
    read -r floor_s _ _ <<<"$(measure 3 bench/io_floor.sh "$report" "$work/floor" "$work"/out/*.cbr)"
    printf '%6s %9d %11d %9s %8s %9s %8s %10d %9s\n' "$values" "$lines" "$bytes" "$batch_s" \
      "$cpu_s" "$floor_s" "$(ratio "$batch_s" "$floor_s")" "$peak_kib" \
      "$(ratio "$((peak_kib * 1024))" "$bytes")"
    declare "batch_$lines=$batch_s"
    rm -f "$report"
  done
  echo "$values: growth from 10^5 to 10^6 lines: $(ratio "$batch_1000000" "$batch_100000")x"
done
