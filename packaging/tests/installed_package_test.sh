#!/usr/bin/env bash
# installed_package_test.sh DEB
# Installs DEB with apt-get, scores the worked example with the installed qsotally-batch and
# compares the summary line and the four result files byte for byte with worked_example/,
# checks that every installed command (qsotally among them) answers --version with the
# package's version and has a manual page, that systemd accepts the log robot's unit and the
# package left it disabled (also when installed again after a removal), and that the unit's
# command starts the robot, and removes the package again, also when a check fails. Needs root
# or sudo.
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

# The robot's service: systemd reads its unit without a complaint, and the package leaves it
# disabled, since a committee first gives the contest's title and deadline.
unit=/usr/lib/systemd/system/qsotally-robot.service
complaints=$(systemd-analyze verify --man=no "$unit" 2>&1)
if [ -n "$complaints" ]; then
  echo "FAIL systemd-analyze verify $unit: $complaints"
  exit 1
fi
# check_left_alone WHEN: the unit is neither enabled nor masked.
check_left_alone() {
  local links
  links=$(find /etc/systemd/system -name qsotally-robot.service)
  if [ -n "$links" ]; then
    echo "FAIL $1 the package left qsotally-robot.service enabled or masked: $links"
    exit 1
  fi
}
check_left_alone "installed,"
# The unit's own command line, on a scratch folder and a free port in place of its state
# folder and port, starts the installed robot, which answers its upload page.
read -ra command < <(sed -n 's/^ExecStart=//p' "$unit" |
  sed "s|/var/lib/qsotally-robot|$results/robot|; s|127\.0\.0\.1:8080|127.0.0.1:0|")
exec {robot_output}< <(exec "${command[@]}" --language en)
robot=$!
trap 'kill "$robot" 2>/dev/null || true; cleanup' EXIT
read -r -t 60 listening <&"$robot_output" || true
address=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' <<<"$listening" || true)
if [ -z "$address" ]; then
  echo "FAIL the unit's command printed [$listening], expected its address"
  exit 1
fi
page_status=$(python3 -c 'import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1]).status)' \
  "$address")
token_mode=$(stat -c %a "$results/robot/committee-token")
if [ "$page_status" != 200 ] || [ "$token_mode" != 600 ]; then
  echo "FAIL the robot answered $address with [$page_status]; its token's mode is [$token_mode]"
  exit 1
fi
echo "qsotally-robot.service: verified, disabled; its command serves $address, token mode 600"

# Removed and installed again, the unit is as after the first install.
kill "$robot"
"${apt[@]}" remove "$package" >/dev/null
(cd "$deb_folder" && "${apt[@]}" install "./$deb_name" >/dev/null)
check_left_alone "removed and installed again,"
echo "qsotally-robot.service: still disabled and not masked after a removal and a new install"
