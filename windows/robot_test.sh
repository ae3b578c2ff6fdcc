#!/usr/bin/env bash
# windows/robot_test.sh WINDOWS_BUILD: the Windows log robot under Wine, as a committee starts
# it by hand: --version and --help answer; started on a new data folder and a free port, it
# prints its address, makes the committee's token, serves its upload page, and keeps an
# uploaded Cabrillo log byte for byte, as sent in submissions/ and as the callsign's latest in
# logs/. A Windows socket, path and file-replacing fault shows here, where the Linux tests of
# the server cannot reach.
set -euo pipefail
windows_build=$(realpath "$1")
root=$(realpath "$(dirname "$0")/..")
wine=/usr/lib/wine/wine64
robot=$windows_build/robot/qsotally-robot.exe
log=$root/testdata/cabrillo/RA3ABC.cbr
version=$(sed -n 's/^project([^)]*VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
export LC_ALL=C.UTF-8

scratch=$(mktemp -d)
robot_pid=""
cleanup() {
  [ -z "$robot_pid" ] || kill "$robot_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "robot_test: FAIL $*" >&2
  exit 1
}

answer=$("$wine" "$robot" --version | tr -d '\r')
[ "$answer" = "qsotally-robot $version" ] || fail "--version printed [$answer]"
answer=$("$wine" "$robot" --help --language en | tr -d '\r')
[[ $answer == "Usage: qsotally-robot "* ]] || fail "--help printed [$answer]"
echo "ok  qsotally-robot.exe --version: qsotally-robot $version; --help: its usage"

data=$scratch/robot
exec {output}< <(exec "$wine" "$robot" --data "$(winepath -w "$data")" \
  --listen 127.0.0.1:0 --language en)
robot_pid=$!
read -r -t 120 listening <&"$output" || true
address=$(grep -o 'http://127\.0\.0\.1:[0-9]*/' <<<"$listening" || true)
[ -n "$address" ] || fail "the robot printed [$listening], not its address"
grep -Eqx '[0-9a-f]{64}' "$data/committee-token" || fail "no committee token in $data"

# The upload page, then the fixture log sent as a browser sends a chosen file.
python3 - "$address" "$log" <<'EOF' || fail "the robot did not serve or take the log"
import sys, urllib.request, uuid
address, path = sys.argv[1], sys.argv[2]
assert urllib.request.urlopen(address).status == 200
boundary = uuid.uuid4().hex
with open(path, 'rb') as log:
    content = log.read()
body = (f'--{boundary}\r\nContent-Disposition: form-data; name="log"; filename="RA3ABC.cbr"\r\n'
        'Content-Type: application/octet-stream\r\n\r\n').encode() + content + \
       f'\r\n--{boundary}--\r\n'.encode()
request = urllib.request.Request(address + 'upload', data=body, headers={
    'Content-Type': f'multipart/form-data; boundary={boundary}'})
assert urllib.request.urlopen(request).status == 200
EOF
submissions=("$data"/submissions/*)
[ ${#submissions[@]} -eq 1 ] || fail "submissions/ holds ${#submissions[@]} files"
cmp "$log" "${submissions[0]}" || fail "the submission differs from the log sent"
cmp "$log" "$data/logs/RA3ABC.log" || fail "logs/RA3ABC.log differs from the log sent"
echo "ok  qsotally-robot.exe on $address: its token, its page, the log kept byte for byte"
