#!/usr/bin/env bash
# Times qsotally-contest on 2,000 generated Cabrillo logs of 1,000 QSO lines (every fifth in
# UTF-8) against a shell loop of logprep-batch and qsotally-batch per log, one log at a time
# and two at a time, and against the I/O floor: every log read once and every result file
# written once, saved as qsotally-contest saves them (one sync of the file system at the end),
# and for the cost of that choice also with a sync per file as the other programs save.
# Then the peak memory of qsotally-contest at 1 and 2 jobs on 200 and 2,000 logs, and on
# 200 logs ten times as long.
# Run by scripts/bench, or on a Release tree built by scripts/build.
# Usage: bench/contest_bench.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:?usage: bench/contest_bench.sh BUILD_DIR}
contest=$PWD/$build_dir/contest/qsotally-contest
export qsotally_batch=$PWD/$build_dir/qsotally/qsotally-batch
export logprep_batch=$PWD/$build_dir/logprep/logprep-batch

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source bench/timing.sh

make_logs() {  # COUNT LINES FOLDER
  mkdir -p "$3"
  "$build_dir/bench/make_contest_logs" "$1" "$2" "$3"
  cat "$3"/* >/dev/null  # in the page cache for every contestant alike
}

# The best of three runs by wall time, each into a fresh OUT; COMMAND prints "wall_s ...".
best_of_three() {  # OUT COMMAND...
  local out=$1 best=""
  shift
  for _ in 1 2 3; do
    rm -rf "$out"
    local figures
    figures=$("$@")
    if [[ -z $best ]] || awk -v a="${figures%% *}" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'
    then best=$figures; fi
  done
  echo "$best"
}

# One log as a committee scores it by hand: formatted beside its folder, then scored.
score_one() {
  local log=$1 out=$2 callsign
  callsign=$(basename "$log" .log)
  "$logprep_batch" "$log" "$out/$callsign.txt" 2>/dev/null
  "$qsotally_batch" --column auto --call "$callsign" --zone 16 --out "$out/$callsign" \
    "$out/$callsign.txt" >/dev/null 2>&1
}
export -f score_one
loop() {  # PARALLEL LOGS OUT
  mkdir -p "$3"
  printf '%s\0' "$2"/* | xargs -0 -P "$1" -I{} bash -c 'score_one "$1" "$2"' _ {} "$3"
}
export -f loop

floor() {  # SYNC OUT: prints "wall_s cpu_s -" of the floor's own timing, without its preload
  echo "$("$build_dir/bench/contest_io_floor" 2 "$1" "$work/logs" "$work/contest" "$2") -"
}

make_logs 2000 1000 "$work/logs"
echo "logs: 2000 Cabrillo logs of 1000 QSO lines, every fifth in UTF-8," \
  "$(du -sm "$work/logs" | cut -f1) MB; $(nproc) cores"
printf '%-62s %8s %8s %10s\n' "" wall_s cpu_s peak_KiB
row() { printf '%-62s %8s %8s %10s\n' "$1" $2; }

contest_2=$(best_of_three "$work/contest" measure 1 "$contest" --column auto --zone 16 --jobs 2 \
  --out "$work/contest" "$work/logs")
row "qsotally-contest --jobs 2 (best of 3)" "$contest_2"
contest_1=$(measure 1 "$contest" --column auto --zone 16 --jobs 1 --out "$work/contest1" "$work/logs")
row "qsotally-contest --jobs 1" "$contest_1"
loop_1=$(measure 1 bash -c "loop 1 '$work/logs' '$work/loop'")
row "shell loop: logprep-batch + qsotally-batch per log" "$loop_1"
loop_2=$(measure 1 bash -c "loop 2 '$work/logs' '$work/loop2'")
row "the same loop two logs at a time (xargs -P 2)" "$loop_2"
floor_later=$(best_of_three "$work/floor" floor later "$work/floor")
row "I/O floor, 2 threads, one sync at the end (best of 3)" "$floor_later"
rm -rf "$work/floor"
row "I/O floor, 2 threads, a sync per file" "$(floor each "$work/floor")"

# The contest's result files are the loop's, byte for byte.
rm -f "$work/loop"/*.txt
if diff -rq -x 'standings.*' "$work/contest" "$work/loop" >/dev/null; then same=yes; else same=NO; fi
echo "the loop and qsotally-contest wrote the same $(find "$work/loop" -type f | wc -l) files: $same"
awk -v c="${contest_2%% *}" -v l1="${loop_1%% *}" -v l2="${loop_2%% *}" -v f="${floor_later%% *}" '
  BEGIN {
    printf "shell loop / qsotally-contest --jobs 2: %.1fx (goal: at least 3x)\n", l1 / c
    printf "two-at-a-time loop / qsotally-contest --jobs 2: %.1fx\n", l2 / c
    printf "qsotally-contest --jobs 2 / I/O floor: %.2fx (goal: at most 2x)\n", c / f
  }'

echo
echo "peak memory of qsotally-contest"
printf '%6s %6s %5s %10s %8s\n' logs lines jobs peak_KiB wall_s
rm -rf "$work/loop" "$work/loop2" "$work/contest1" "$work/floor"
make_logs 200 1000 "$work/logs200"
make_logs 200 10000 "$work/long200"
for setting in "200 1000 logs200" "2000 1000 logs" "200 10000 long200"; do
  read -r count lines folder <<<"$setting"
  for jobs in 1 2; do
    rm -rf "$work/memory"
    read -r wall _ peak <<<"$(measure 1 "$contest" --column auto --zone 16 --jobs "$jobs" \
      --out "$work/memory" "$work/$folder")"
    printf '%6d %6d %5d %10d %8.2f\n' "$count" "$lines" "$jobs" "$peak" "$wall"
  done
done
