#!/usr/bin/env bash
# install_tree_test.sh CMAKE BUILD_DIR EXPECTED_FILES
# Installs the build into a temporary DESTDIR under the prefix /usr and checks that exactly the
# files of EXPECTED_FILES arrive, that every PNG icon is the size its folder names, and that
# the menu entries and the AppStream metainfo pass their validators.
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

desktop-file-validate "$destdir"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$destdir"/usr/share/metainfo/*.metainfo.xml
