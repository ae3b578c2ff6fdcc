#!/usr/bin/env bash
# help_and_version_test.sh PROGRAM NAME VERSION
# PROGRAM --version must print "NAME VERSION" and a line break, and PROGRAM --help its usage
# in the user's language (English, or Russian where LC_ALL says ru_RU), each on standard
# output alone and with status 0. No display is reachable, so a window program that created
# its application object before answering fails here.
set -uo pipefail
program=$1 name=$2 version=$3
failed=0

# run LOCALE ARGS...: sets out, err and status of PROGRAM ARGS run with LC_ALL=LOCALE; a final
# line break in the output is kept.
run() {
  local locale=$1 err_file
  shift
  err_file=$(mktemp)
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL="$locale" QT_QPA_PLATFORM=xcb "$program" "$@" \
          2>"$err_file"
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

run C.UTF-8 --version
if [ "$status" -ne 0 ] || [ "$out" != "$name $version"$'\n' ] || [ -n "$err" ]; then
  fail --version
fi
run C.UTF-8 --help
if [ "$status" -ne 0 ] || [[ $out != "Usage: $name "* ]] || [ -n "$err" ]; then
  fail --help
fi
run ru_RU.UTF-8 --help
if [ "$status" -ne 0 ] || [[ $out != "Использование: $name "* ]] || [ -n "$err" ]; then
  fail "--help in Russian"
fi
exit $failed
