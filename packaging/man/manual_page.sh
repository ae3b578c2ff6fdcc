#!/usr/bin/env bash
# manual_page.sh HELP2MAN PROGRAM SUMMARY INCLUDE PAGE
# Writes PROGRAM's section 1 manual page PAGE with help2man from its --help and --version,
# SUMMARY being the page's one-line description and INCLUDE the help2man include file with the
# sections --help does not give (EXAMPLES among them). help2man reads the help through a
# stand-in of the same name that reshapes it with help_for_man.awk; --help itself stays as the
# program's users see it.
set -euo pipefail
help2man=$1 program=$2 summary=$3 include=$4 page=$5
reshape=$(dirname "$(readlink -f "$0")")/help_for_man.awk
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stand_in=$work/$(basename "$program")
cat >"$stand_in" <<STAND_IN
#!/bin/sh
if [ "\$1" = --help ]; then
  "$program" --help | awk -f "$reshape"
else
  exec "$program" "\$@"
fi
STAND_IN
chmod +x "$stand_in"
"$help2man" --locale=C.UTF-8 --no-info --section=1 --name="$summary" --include="$include" \
  --output="$page" "$stand_in"
