#!/usr/bin/env bash
# The log robot under the load of a world contest's last hour: the logs of the simulated
# contest of the largest world contests' size (8,500 logs, bench/make_checked_contest)
# uploaded from 16 clients at once on loopback. Says whether every log was stored (a receipt
# for each naming the SHA-256 that sha256sum gives its bytes, its file byte for byte in
# submissions/, its row in robot.sqlite), the uploads per second, the median and 99th
# percentile time of an answer and the robot's peak memory; then the answer to one upload of
# the largest log against qsotally-batch scoring the same log, in the same run.
# Run by scripts/bench, or on a Release tree built by scripts/build.
# Usage: bench/robot_bench.sh BUILD_DIR [LOGS [CLIENTS]]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:?usage: bench/robot_bench.sh BUILD_DIR [LOGS [CLIENTS]]}
stations=${2:-8500}
clients=${3:-16}
robot=$PWD/$build_dir/robot/qsotally-robot
client=$PWD/$build_dir/bench/robot_upload_client

work=$(mktemp -d)
robot_pid=""
cleanup() {
  if [[ -n $robot_pid ]]; then kill "$robot_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
source bench/timing.sh

# start_robot DATA: starts the robot on a free port, its peak memory to $work/robot-usage, and
# sets $port. The limit of uploads per address is lifted: every client here is 127.0.0.1.
start_robot() {
  : >"$work/robot-out"
  /usr/bin/time -o "$work/robot-usage" -f '%M' "$robot" --data "$1" --listen 127.0.0.1:0 \
    --uploads-per-minute 100000 >"$work/robot-out" 2>"$work/robot-err" &
  robot_pid=$!
  until [[ $(wc -l <"$work/robot-out") -ge 1 ]]; do
    kill -0 "$robot_pid" 2>/dev/null || { cat "$work/robot-err" >&2; exit 1; }
    sleep 0.05
  done
  port=$(head -n 1 "$work/robot-out" | sed 's|.*:\([0-9]*\)/.*|\1|')
}
stop_robot() {
  kill -TERM "$(pgrep -P "$robot_pid")" 2>/dev/null || true
  wait "$robot_pid" 2>/dev/null || true
  robot_pid=""
}

mkdir -p "$work/logs"
"$build_dir/bench/make_checked_contest" "$stations" 650 "$work/logs"
(cd "$work/logs" && sha256sum -- *) | awk -v folder="$work/logs" '{ print $1, folder "/" $2 }' \
  >"$work/manifest"
cat "$work/logs"/* >/dev/null  # in the page cache before the clock starts
bytes=$(cat "$work/logs"/* | wc -c)
echo "contest: $stations logs, $((bytes / 1048576)) MiB; $clients clients; $(nproc) cores"

start_robot "$work/data"
"$client" 127.0.0.1 "$port" "$clients" "$work/manifest" || echo "SOME UPLOADS FAILED"
stop_robot
stored=$(find "$work/data/submissions" -type f | wc -l)
rows=$(sqlite3 "$work/data/robot.sqlite" 'SELECT count(*) FROM submissions')
if cmp -s <(cut -d' ' -f1 "$work/manifest" | sort) \
  <(cd "$work/data/submissions" && sha256sum -- * | cut -d' ' -f1 | sort); then
  same="byte for byte the logs sent"
else
  same="NOT THE LOGS SENT"
fi
echo "stored: $stored files ($same), $rows rows; robot's peak memory $(tail -n 1 "$work/robot-usage") KiB"

# One upload against qsotally-batch on the largest log, the robot warm as it is in use. The
# robot reads the log as sent; qsotally-batch is given it formatted already (by logprep-batch,
# not timed), so the robot's answer is held to the scoring alone.
largest=$(ls -S "$work/logs" | sed -n 1p)
log=$work/logs/$largest
call=$(awk '/^CALLSIGN:/ { sub(/\r$/, ""); print $2; exit }' "$log")
zone=$(awk '/^QSO:/ { print substr($8, 1, 2); exit }' "$log")
"$build_dir/logprep/logprep-batch" "$log" "$work/formatted.txt" 2>/dev/null
mkdir -p "$work/out"
read -r batch_s _ _ <<<"$(measure 5 "$build_dir/qsotally/qsotally-batch" --column auto \
  --call "$call" --zone "$zone" --out "$work/out" "$work/formatted.txt")"
batch_ms=$(awk -v s="$batch_s" 'BEGIN { printf "%.1f", s * 1e3 }')
for _ in 1 2 3 4 5; do grep -F "$log" "$work/manifest"; done >"$work/one"
start_robot "$work/data-one"
answer_ms=$("$client" 127.0.0.1 "$port" 1 "$work/one" | sed -n 's/.*answer median \([0-9.]*\) ms.*/\1/p')
stop_robot
lines=$(grep -c '^QSO:' "$log")
echo "one upload of a log of $lines QSO lines: answer $answer_ms ms (median of 5)," \
  "qsotally-batch $batch_ms ms (fastest of 5), ratio $(ratio "$answer_ms" "$batch_ms")"
