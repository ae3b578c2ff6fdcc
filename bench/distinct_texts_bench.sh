#!/usr/bin/env bash
# Times the sets that can find the repeats of the blank-out (bench/distinct_texts_timing.cpp)
# on the zone and club panes of generated reports of 10^5 and 10^6 lines, of few distinct
# values and of many (bench/make_report.cpp).
# Run by scripts/bench, or on a Release tree built by scripts/build.
# Usage: bench/distinct_texts_bench.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bench/distinct_texts_bench.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

reports=()
for lines in 100000 1000000; do
  "$build/bench/qsotally_make_report" "$lines" >"$work/few-$lines"
  "$build/bench/qsotally_make_report" --many-distinct "$lines" >"$work/many-$lines"
  reports+=("$work/few-$lines" "$work/many-$lines")
done
"$build/bench/distinct_texts_timing" "${reports[@]}"
