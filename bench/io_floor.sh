#!/usr/bin/env bash
# The least that any scorer of REPORT must do: read it once, and write each FILE into the
# folder OUT as durably as a save does (a temporary file flushed to the disk, renamed over the
# target, the folder flushed).
# Usage: bench/io_floor.sh REPORT OUT FILE...
set -euo pipefail
report=$1
out=$2
shift 2
cat "$report" >/dev/null
for file in "$@"; do
  name=$(basename "$file")
  cp "$file" "$out/.floor.$name"
  sync "$out/.floor.$name"
  mv "$out/.floor.$name" "$out/$name"
  sync "$out"
done
