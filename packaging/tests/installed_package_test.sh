#!/usr/bin/env bash
# installed_package_test.sh DEB
# Installs DEB with apt-get, scores the worked example with the installed qsotally-batch and
# compares the summary line and the four result files byte for byte with worked_example/,
# checks that every installed command (qsotally among them) answers --version with the
# package's version and has a manual page, and removes the package again, also when a check
# fails. Needs root or sudo.
set -euo pipefail
package=velimor-contest-scoring
deb_folder=$(cd "$(dirname "$1")" && pwd)
deb_name=$(basename "$1")
fixtures=$(cd "$(dirname "$0")" && pwd)/worked_example

apt=()
[ "$(id -u)" -ne 0 ] && apt=(sudo)
# Other sessions may be running apt on this machine: wait for their locks instead of failing.
apt+=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq)
results=$(mktemp -d)
cleanup() {
  "${apt[@]}" purge "$package" >/dev/null
  rm -rf "$results"
}
trap cleanup EXIT

(cd "$deb_folder" && "${apt[@]}" install "./$deb_name" >/dev/null)
echo "installed $(dpkg-query -W -f='${Package} ${Version}' "$package")"

summary=$(/usr/bin/qsotally-batch --column 3 --call QQ9XX --zone 12 --out "$results" \
  "$fixtures/report.txt")
expected_summary="QQ9XX   17  ball for QSO   2   zone  2  club          Itog:  68"
if [ "$summary" != "$expected_summary" ]; then
  echo "FAIL qsotally-batch printed [$summary], expected [$expected_summary]"
  exit 1
fi
files=(Ball_OSO.cbr QQ9XX_club.cbr QQ9XX_itog.cbr QQ9XX_zone.cbr)
if [ "$(LC_ALL=C ls "$results")" != "$(printf '%s\n' "${files[@]}")" ]; then
  echo "FAIL qsotally-batch wrote: $(ls "$results" | tr '\n' ' ')"
  exit 1
fi
for file in "${files[@]}"; do cmp "$fixtures/$file" "$results/$file"; done
echo "qsotally-batch: the summary line and the four files are as expected"

# Every command of the package answers --version with the package's version and has a manual
# page.
upstream_version=$(dpkg-query -W -f='${Version}' "$package")
upstream_version=${upstream_version%-*}
installed=$(dpkg -L "$package")
for program in $(grep '^/usr/bin/' <<<"$installed"); do
  name=$(basename "$program")
  version=$("$program" --version)
  if [ "$version" != "$name $upstream_version" ]; then
    echo "FAIL $program --version printed [$version], expected [$name $upstream_version]"
    exit 1
  fi
  if ! grep -qx "/usr/share/man/man1/$name.1.gz" <<<"$installed"; then
    echo "FAIL $name has no manual page"
    exit 1
  fi
  echo "$version, with its manual page"
done
