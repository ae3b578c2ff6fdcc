#!/usr/bin/env bash
# Times logprep-batch (load, normalise separators, save) on generated raw reports of 1, 10
# and 50 MB, next to `tr -s ' .,!?' ' '` reading and writing the same file. Each figure is
# the best of three runs. Run by scripts/bench, or on a Release tree built by scripts/build.
# Usage: bench/normalise_bench.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:?usage: bench/normalise_bench.sh BUILD_DIR}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "wall_ms cpu_ms" of the best of three runs of the command (by wall time). The CPU time
# (user + system, in steps of 10 ms) stays meaningful when other work shares the machine.
best_of_three() {
  local best_wall="" best_cpu=""
  for _ in 1 2 3; do
    local start end wall cpu
    start=$(date +%s%N)
    /usr/bin/time -o "$work/time" -f '%U %S' "$@"
    end=$(date +%s%N)
    wall=$(((end - start) / 1000000))
    cpu=$(awk '{ printf "%d", ($1 + $2) * 1000 }' "$work/time")
    if [ -z "$best_wall" ] || [ "$wall" -lt "$best_wall" ]; then
      best_wall=$wall best_cpu=$cpu
    fi
  done
  echo "$best_wall $best_cpu"
}

printf '%6s %14s %14s %12s %12s %11s %10s\n' size logprep_wall_ms logprep_cpu_ms tr_wall_ms \
  tr_cpu_ms wall_ratio cpu_ratio
for mb in 1 10 50; do
  raw="$work/raw-$mb.txt"
  "$build_dir/bench/raw_report_generator" "$mb" >"$raw"
  read -r ours_wall ours_cpu <<<"$(best_of_three "$build_dir/logprep/logprep-batch" "$raw" "$work/out.txt")"
  read -r tr_wall tr_cpu <<<"$(best_of_three sh -c "tr -s ' .,!?' ' ' <'$raw' >'$work/tr.txt'")"
  awk -v mb="$mb" -v ow="$ours_wall" -v oc="$ours_cpu" -v tw="$tr_wall" -v tc="$tr_cpu" 'BEGIN {
    printf "%3d MB %14d %14d %12d %12d %11.2f %10.2f\n", mb, ow, oc, tw, tc,
           ow / (tw > 0 ? tw : 1), oc / (tc > 0 ? tc : 1)
  }'
done
