# What the benchmark scripts share; they source it after making the scratch folder $work.

# measure RUNS COMMAND...: prints "wall_s cpu_s peak_kib": the fastest wall time of RUNS runs,
# the CPU time (user + system) of that run, and the largest peak resident size of any run.
# The command's output is thrown away.
measure() {
  local runs=$1
  shift
  local best_wall="" best_cpu="" peak=0
  for ((run = 0; run < runs; ++run)); do
    local start end wall
    start=$(date +%s%N)
    /usr/bin/time -o "$work/usage" -f '%U %S %M' "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    wall=$((end - start))
    read -r user system kib <"$work/usage"
    if ((kib > peak)); then peak=$kib; fi
    if [[ -z $best_wall ]] || ((wall < best_wall)); then
      best_wall=$wall
      best_cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
    fi
  done
  awk -v w="$best_wall" -v c="$best_cpu" -v p="$peak" 'BEGIN { printf "%.3f %s %d\n", w / 1e9, c, p }'
}

# ratio A B: A / B with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
