#!/usr/bin/env bash
# manual_page.sh HELP2MAN PROGRAM INCLUDE PAGE LOCALE [SUMMARY]
# Writes PROGRAM's section 1 manual page PAGE with help2man from its --help and --version,
# INCLUDE being the help2man include file with the sections --help does not give (EXAMPLES
# among them) and SUMMARY the page's one-line description; without SUMMARY, INCLUDE's NAME
# section gives it. help2man works in LOCALE: C.UTF-8 for the English page, ru_RU.UTF-8 for
# the Russian one, whose --help then is Russian too (the program takes its language from the
# LC_ALL that help2man sets), as are the page's headings (help2man's own translation). A
# locale the system lacks is found in the folder LOCPATH names.
# help2man reads the help through a stand-in of the same name that reshapes it with
# help_for_man.awk; --help itself stays as the program's users see it.
set -euo pipefail
help2man=$1 program=$2 include=$3 page=$4 locale=$5 summary=${6:-}
reshape=$(dirname "$(readlink -f "$0")")/help_for_man.awk
# The words help2man looks for in the help: in the locale's language, as its translation has them.
case $locale in
  ru*) or_word=или options_heading=Параметры ;;
  *) or_word=or options_heading=Options ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stand_in=$work/$(basename "$program")
cat >"$stand_in" <<STAND_IN
#!/bin/sh
if [ "\$1" = --help ]; then
  "$program" --help | awk -v or_word="$or_word" -v options_heading="$options_heading" -f "$reshape"
else
  exec "$program" "\$@"
fi
STAND_IN
chmod +x "$stand_in"
name=()
[ -n "$summary" ] && name=(--name="$summary")
"$help2man" --locale="$locale" --no-info --section=1 "${name[@]}" --include="$include" \
  --output="$page" "$stand_in"
