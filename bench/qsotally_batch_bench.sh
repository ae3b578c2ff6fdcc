#!/usr/bin/env bash
# Times qsotally-batch on generated formatted reports of 10^4, 10^5 and 10^6 lines against
# `wc -l` on the same file, and its peak memory against the report's size. Wall time on a busy
# machine mostly measures the other programs, so the CPU time (user + system) is shown too.
# Run by scripts/bench, or on a Release tree built by scripts/build.
# Usage: bench/qsotally_batch_bench.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bench/qsotally_batch_bench.sh BUILD_DIR}
make_report=$build/bench/qsotally_make_report
batch=$build/qsotally/qsotally-batch
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Best of three wall-clock runs of a command, in seconds.
best_wall() {
  local best=""
  for _ in 1 2 3; do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    if [[ -z $best || $((end - start)) -lt $best ]]; then best=$((end - start)); fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

# Best CPU seconds (user + system) of three runs, and the peak resident KiB of the last.
best_cpu_and_peak() {
  local best="" peak=""
  for _ in 1 2 3; do
    /usr/bin/time -f '%U %S %M' -o "$work/usage" "$@" >/dev/null
    read -r user system peak <"$work/usage"
    local cpu
    cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
    if [[ -z $best ]] || awk -v a="$cpu" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$cpu; fi
  done
  echo "$best $peak"
}

printf '%9s %11s %8s %8s %8s %8s %10s %9s\n' \
  lines bytes wall_s cpu_s wc_s wall/wc peak_KiB peak/size
for lines in 10000 100000 1000000; do
  report=$work/report-$lines.txt
  "$make_report" "$lines" >"$report"
  bytes=$(stat -c %s "$report")
  run_batch=("$batch" --column 3 --call BENCH --zone 15 --out "$work/out" "$report")
  wall_s=$(best_wall "${run_batch[@]}")
  read -r cpu_s peak_kib <<<"$(best_cpu_and_peak "${run_batch[@]}")"
  wc_s=$(best_wall wc -l "$report")
  awk -v l="$lines" -v b="$bytes" -v t="$wall_s" -v c="$cpu_s" -v w="$wc_s" -v p="$peak_kib" \
    'BEGIN { printf "%9d %11d %8.3f %8.2f %8.3f %8.1f %10d %9.2f\n",
                    l, b, t, c, w, (w > 0 ? t / w : 0), p, p * 1024 / b }'
done
