#!/usr/bin/env bash
# The calculator window on a generated report of 100,000 lines (or LINES): a scoring run from
# the last prompt answered to the totals painted, typing into the pane that then holds the
# result, and what the next run pays to take that edit in.
# Run by scripts/bench, or on a Release tree built by scripts/build.
# Usage: bench/window_bench.sh BUILD_DIR [LINES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bench/window_bench.sh BUILD_DIR [LINES]}
lines=${2:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/qsotally_make_report" "$lines" >"$work/report.txt"
QT_QPA_PLATFORM=offscreen "$build/bench/window_bench" "$work/report.txt" 3
