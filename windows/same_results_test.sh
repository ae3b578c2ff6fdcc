#!/usr/bin/env bash
# windows/same_results_test.sh LINUX_BUILD WINDOWS_BUILD: formats and scores each fixture of
# the table below with the Linux tools and with the Windows tools under Wine, and fails unless
# both give the same bytes: the formatted report, the four result files and their names,
# standard output, standard error and the exit status; then the logs of a small contest, scored
# by qsotally-contest on both platforms into the same folders and standings. Each report sits in a folder named in
# Cyrillic and Chinese, reached by a relative path, so that the wide paths are tried too.
set -euo pipefail
linux_build=$(realpath "$1")
windows_build=$(realpath "$2")
root=$(realpath "$(dirname "$0")/..")
wine=/usr/lib/wine/wine64
# Wine reads the command line and names files in the locale's character set.
export LC_ALL=C.UTF-8

# fixture | column | callsign | own zone: each fixture goes through logprep-batch, and its
# result through qsotally-batch with those answers.
table=(
  "packaging/tests/worked_example/report.txt|3|QQ9XX|12"
  "testdata/cabrillo/RA3ABC.cbr|auto|RA3ABC|16"
  "testdata/encodings/UA9QCB_utf8.cbr|auto|UA9QCB|17"
  "testdata/bad_input/cyrillic_cp1251.txt|3|УА9Х|12"
  "testdata/encodings/clubs_utf8.txt|3|RA3ABC|16"
  "testdata/encodings/clubs_utf16le.txt|3|ЕВ8/П|29"
  "testdata/encodings/clubs_utf16be_unmarked.txt|3|UA0ZZ|-7"
  "testdata/encodings/clubs_utf8.txt|3 |RA3ABC|16"
)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
folder="отчёты 中文"

# run PLATFORM NAME PROGRAM ARGS...: runs one tool of the platform in its work folder, keeping
# what it wrote to each stream and its status under NAME.
run() {
  local platform=$1 name=$2 program=$3
  shift 3
  local status=0
  if [ "$platform" = linux ]; then
    (cd "$work/$platform" && "$linux_build/$program" "$@") \
      >"$work/$platform/$name.out" 2>"$work/$platform/$name.err" || status=$?
  else
    (cd "$work/$platform" && "$wine" "$windows_build/$program.exe" "$@") \
      >"$work/$platform/$name.out" 2>"$work/$platform/$name.err" || status=$?
  fi
  echo "$status" >"$work/$platform/$name.status"
}

failures=0

# compare CASE SUMMARY: whether the Linux and Windows folders of $work hold the same bytes,
# printed as one line with SUMMARY, or with their differences.
compare() {
  local differences
  if differences=$(diff -r "$work/linux" "$work/windows"); then
    printf 'same   %-84s %s\n' "$1" "$2"
  else
    printf 'DIFFER %s\n%s\n' "$1" "$differences"
    failures=$((failures + 1))
  fi
}

# The worked example, scored as it stands: the Windows tool writes the very files that the
# Linux one is held to.
worked_example="$root/packaging/tests/worked_example"
mkdir -p "$scratch/worked_example"
(cd "$scratch/worked_example" &&
  "$wine" "$windows_build/qsotally/qsotally-batch.exe" --column 3 --call QQ9XX --zone 12 \
    --out results "$(realpath --relative-to=. "$worked_example/report.txt")" >summary)
if [ "$(cat "$scratch/worked_example/summary")" = \
  "QQ9XX   17  ball for QSO   2   zone  2  club          Itog:  68" ] &&
  diff -r --exclude=report.txt "$worked_example" "$scratch/worked_example/results"; then
  echo "same   the worked example: the summary line and the four files"
else
  echo "DIFFER the worked example"
  failures=$((failures + 1))
fi

for row in "${table[@]}"; do
  IFS='|' read -r fixture column callsign zone <<<"$row"
  work="$scratch/$(echo "$row" | tr -c 'A-Za-z0-9' _)"
  for platform in linux windows; do
    mkdir -p "$work/$platform/$folder"
    cp "$root/$fixture" "$work/$platform/$folder/report"
    run "$platform" logprep logprep/logprep-batch "$folder/report" "$folder/formatted.txt"
    run "$platform" qsotally qsotally/qsotally-batch --column "$column" --call "$callsign" \
      --zone "$zone" --out "$folder/results" "$folder/formatted.txt"
  done
  compare "$fixture --column \"$column\" --call $callsign --zone $zone" \
    "$(cat "$work/linux/qsotally.out" "$work/linux/qsotally.err" | head -n 1)"
done
# The contest's logs, all of them in one run: the time it took differs, and nothing else but
# the separator in the log files' paths.
work="$scratch/contest"
for platform in linux windows; do
  mkdir -p "$work/$platform/$folder"
  cp -r "$root/testdata/contest" "$work/$platform/$folder/logs"
  run "$platform" contest contest/qsotally-contest --column auto --zone-column 8 \
    --jobs 2 --out "$folder/standings" "$folder/logs"
  sed -i 's/, seconds: [0-9.]*$//' "$work/$platform/contest.out"
done
# The standings name each log file as its platform writes the path: Windows joins the folder
# given and the name found in it with a backslash.
sed -i 's#/logs\\#/logs/#' "$work/windows/$folder/standings"/standings.*
compare "testdata/contest (qsotally-contest)" "$(cat "$work/linux/contest.out")"

echo "same_results_test: $((${#table[@]} + 2 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
