#!/usr/bin/env bash
# install_tree_test.sh CMAKE BUILD_DIR EXPECTED_FILES
# Installs the build into a temporary DESTDIR under the prefix /usr and checks that exactly the
# files of EXPECTED_FILES arrive, that every PNG icon is the size its folder names, that the
# English and the Russian manual pages have their synopsis, and that the menu entries and the
# AppStream metainfo pass their validators.
set -euo pipefail
cmake=$1 build_dir=$2 expected=$3
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT

DESTDIR=$destdir "$cmake" --install "$build_dir" --prefix /usr >/dev/null
diff -u "$expected" <(cd "$destdir" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)

for png in "$destdir"/usr/share/icons/hicolor/*x*/apps/*.png; do
  folder=${png%/apps/*}
  size=${folder##*/}
  if ! file "$png" | grep -q "PNG image data, ${size%x*} x ${size#*x},"; then
    echo "FAIL ${png#"$destdir"} is not $size: $(file -b "$png")"
    exit 1
  fi
done

# help2man found each page's usage in the --help of the page's language, under the heading
# that language gives it, and made the synopsis of it.
check_synopsis() {
  local heading=$1 page
  shift
  for page in "$@"; do
    if ! zgrep -qx "\.SH $heading" "$page"; then
      echo "FAIL ${page#"$destdir"} has no $heading"
      exit 1
    fi
  done
}
check_synopsis SYNOPSIS "$destdir"/usr/share/man/man1/*.1.gz
check_synopsis ОБЗОР "$destdir"/usr/share/man/ru/man1/*.1.gz

desktop-file-validate "$destdir"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$destdir"/usr/share/metainfo/*.metainfo.xml
