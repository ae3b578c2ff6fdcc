#!/usr/bin/env bash
# Times logprep-batch (load, separators normalised, a durable save) on generated raw reports
# of 1, 10 and 50 MB against `tr -s ' .,!?' ' '` into a file that is then flushed to the disk,
# in the same run; then, for information, on a Cabrillo log of 50 MB, of which Begin keeps the
# QSO lines. Each time is the fastest of three runs.
# Run by scripts/bench, or on a Release tree built by scripts/build.
# Usage: bench/normalise_bench.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bench/normalise_bench.sh BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source bench/timing.sh

printf '%-18s %11s %10s %8s %8s %7s %9s\n' report bytes logprep_s cpu_s tr_s ratio peak_KiB
for form in 1 10 50 "--cabrillo 50"; do
  raw=$work/raw.txt
  # shellcheck disable=SC2086  # the form is the generator's arguments
  "$build/bench/raw_report_generator" $form >"$raw"
  read -r ours_s cpu_s peak_kib <<<"$(measure 3 "$build/logprep/logprep-batch" "$raw" "$work/out.txt")"
  read -r tr_s _ _ <<<"$(measure 3 sh -c "tr -s ' .,!?' ' ' <'$raw' >'$work/tr.txt' && sync '$work/tr.txt'")"
  printf '%-18s %11d %10s %8s %8s %7s %9d\n' "${form/--cabrillo/Cabrillo} MB" "$(stat -c %s "$raw")" \
    "$ours_s" "$cpu_s" "$tr_s" "$(ratio "$ours_s" "$tr_s")" "$peak_kib"
done
