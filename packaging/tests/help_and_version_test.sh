#!/usr/bin/env bash
# help_and_version_test.sh PROGRAM NAME VERSION
# PROGRAM --version must print "NAME VERSION" and a line break, and PROGRAM --help its usage,
# each on standard output alone and with status 0. No display is reachable, so a window
# program that created its application object before answering fails here.
set -uo pipefail
program=$1 name=$2 version=$3
failed=0

# Sets out, err and status; a final line break in the output is kept.
run() {
  local err_file
  err_file=$(mktemp)
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" 2>"$err_file"
        status=$?; echo .; exit $status)
  status=$?
  out=${out%.}
  err=$(cat "$err_file")
  rm -f "$err_file"
}

fail() {
  echo "FAIL $name $1: status $status, stdout [$out], stderr [$err]"
  failed=1
}

run --version
if [ "$status" -ne 0 ] || [ "$out" != "$name $version"$'\n' ] || [ -n "$err" ]; then
  fail --version
fi
run --help
if [ "$status" -ne 0 ] || [[ $out != "Usage: $name "* ]] || [ -n "$err" ]; then
  fail --help
fi
exit $failed
