#!/usr/bin/env bash
# The calculator window on a generated report of 100,000 lines (override with the first
# argument): a scoring run from the last prompt answered to the totals painted, typing into
# the pane that then holds the result, and what the next run pays to take that edit in.
# Build first: BUILD_TYPE=Release BUILD_DIR=build-release scripts/build
# Usage: bench/window_bench.sh [LINES] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
lines=${1:-100000}
build=${2:-build-release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/qsotally_make_report" "$lines" >"$work/report.txt"
QT_QPA_PLATFORM=offscreen "$build/bench/window_bench" "$work/report.txt" 3
