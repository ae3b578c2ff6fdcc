#!/usr/bin/env bash
# Times qsotally-contest --cross-check on a simulated contest of the largest world contests'
# size (8,500 logs, about 5.5 million QSO lines, bench/make_checked_contest, one station in a
# hundred with its clock an hour fast) against its I/O floor in the same run: every log read
# once and every file the run writes written once, as qsotally-contest saves them
# (bench/contest_io_floor on the run's own files). Gives its peak memory against the logs'
# bytes, the same run with the committee's --clock-fit and 1,000 rulings against it, and on
# 2,000 logs of 1,000 lines the run with the check against the run without it. A smaller
# contest: bench/cross_check_bench.sh BUILD_DIR STATIONS.
# Run by scripts/bench, or on a Release tree built by scripts/build.
# Usage: bench/cross_check_bench.sh BUILD_DIR [STATIONS [LINES]]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:?usage: bench/cross_check_bench.sh BUILD_DIR [STATIONS [LINES]]}
stations=${2:-8500}
lines=${3:-650}
contest=$PWD/$build_dir/contest/qsotally-contest

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source bench/timing.sh

make_contest() {  # STATIONS LINES FOLDER [HOUR_OFF_ONE_IN]
  mkdir -p "$3"
  "$build_dir/bench/make_checked_contest" "$@"
  cat "$3"/* >/dev/null  # in the page cache for every contestant alike
}
floor() {  # RESULTS OUT: prints "wall_s cpu_s -"
  echo "$("$build_dir/bench/contest_io_floor" 2 later "$work/logs" "$1" "$2") -"
}
check() {  # OUT [OPTION...]: the run as a committee makes it
  local out=$1
  shift
  rm -rf "$out"
  measure 1 "$contest" --column auto --zone-column 8 --jobs 2 "$@" --out "$out" "$work/logs"
}
row() { printf '%-52s %8s %8s %10s\n' "$1" $2; }

make_contest "$stations" "$lines" "$work/logs" 100
bytes=$(cat "$work/logs"/* | wc -c)
qso_lines=$(cat "$work/logs"/* | grep -c '^QSO:')
echo "contest: $stations logs, $qso_lines QSO lines, $((bytes / 1048576)) MiB; $(nproc) cores"
printf '%-52s %8s %8s %10s\n' "" wall_s cpu_s peak_KiB
checked=$(check "$work/checked" --cross-check)
row "qsotally-contest --cross-check --jobs 2" "$checked"
floor_run=$(floor "$work/checked" "$work/floor")
row "I/O floor: the same files, 2 threads" "$floor_run"
awk -F, 'NR > 1 { count[$8]++ } END { for (s in count) printf "  %s: %d\n", s, count[s] }' \
  "$work/checked/crosscheck.csv" | sort
read -r wall _ peak <<<"$checked"
echo "cross-check / I/O floor: $(ratio "$wall" "${floor_run%% *}")x (goal: at most 2x)"
echo "peak memory / the logs' bytes: $(ratio "$((peak * 1024))" "$bytes")x (goal: at most 0.4x)"

# The committee's adjudication on the same contest: each log's clock fitted before the pairs,
# and 1,000 rulings on lines spread over the contest, accepts and removals in turn.
rulings_file() {  # CROSSCHECK_CSV: prints the rulings file
  echo "callsign,line,ruling,reason"
  awk -F, -v every="$(($(wc -l <"$1") / 1000))" 'NR > 1 && NR % every == 0 && n < 1000 {
    printf "%s,%s,%s,appeal %d\n", $3, $2, (n % 2 ? "accept" : "remove"), n; n++ }' "$1"
}
rulings_file "$work/checked/crosscheck.csv" >"$work/rulings.csv"
adjudicated=$(check "$work/adjudicated" --cross-check --clock-fit --rulings "$work/rulings.csv")
row "the same with --clock-fit --rulings (1,000 rows)" "$adjudicated"
read -r adjudicated_wall adjudicated_cpu _ <<<"$adjudicated"
read -r _ cpu _ <<<"$checked"
echo "with / without the adjudication: $(ratio "$adjudicated_wall" "$wall")x by wall, \
$(ratio "$adjudicated_cpu" "$cpu")x by CPU (goal: at most 1.1x)"
# The stations whose clocks were an hour fast are those of SP9 (bench/make_checked_contest).
for run in checked adjudicated; do
  echo "the lines of the logs an hour fast, $run:"
  awk -F, 'NR > 1 && $3 ~ /^SP9/ { count[$8]++ } END { for (s in count) printf "  %s: %d\n", s, count[s] }' \
    "$work/$run/crosscheck.csv" | sort
done

echo
rm -rf "$work/logs" "$work/checked" "$work/floor" "$work/adjudicated"
make_contest 2000 1000 "$work/logs"
echo "contest: 2000 logs of 1000 QSO lines on average"
with_check=$(check "$work/with" --cross-check)
without=$(check "$work/without")
row "qsotally-contest --cross-check --jobs 2" "$with_check"
row "qsotally-contest --jobs 2" "$without"
echo "with / without the check: $(ratio "${with_check%% *}" "${without%% *}")x (goal: at most 1.3x)"
