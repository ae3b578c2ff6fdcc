#!/usr/bin/env bash
# packaging/windows/installer_test.sh SETUP_EXE: installs SETUP_EXE silently for the current
# user in a throwaway 64-bit Wine prefix, checks the uninstall key, the folder it names, the
# two Start-menu shortcuts with their Russian names and targets, the version, and that the
# installed qsotally-batch scores the worked example to the expected bytes; then uninstalls
# silently as "Apps and features" would, with the key's QuietUninstallString, and checks that
# no installed file, shortcut, folder or the key remains. Needs no display.
set -euo pipefail
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 SETUP_EXE" >&2
  exit 2
fi
setup=$(realpath "$1")
fixtures=$(cd "$(dirname "$0")/../tests/worked_example" && pwd)
wine=/usr/lib/wine/wine64
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\velimor-contest-scoring'
menu_folder="Велимор"
shortcuts=(
  "Подсчёт очков теста «Велимор»|qsotally.exe"
  "Форматирование отчёта теста «Велимор»|logprep.exe"
)
programs=(qsotally.exe logprep.exe qsotally-batch.exe logprep-batch.exe qsotally-contest.exe)

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix
# No debug channels, no offer to install Mono or Gecko, and no menu entries on this machine
# for the shortcuts the installer makes; file names and command lines in UTF-8.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
# The prefix's own server: whatever still runs in it goes with it.
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
  echo "installer_test: FAIL $*" >&2
  exit 1
}
ok() { echo "ok  $*"; }

if ! "$wine" wineboot --init >"$scratch/wineboot.log" 2>&1; then
  cat "$scratch/wineboot.log" >&2
  fail "cannot create the Wine prefix"
fi
wineserver -w

"$wine" "$setup" /S /CurrentUser || fail "the silent install ended with status $?"
ok "installed silently: $(basename "$setup") /S /CurrentUser"

registry=$("$wine" reg query "HKCU\\$key" 2>&1 | tr -d '\r') ||
  fail "no uninstall key HKCU\\$key"
value() { sed -n "s/^    $1    REG_[A-Z_]*    //p" <<<"$registry"; }
for name in DisplayName DisplayVersion Publisher DisplayIcon UninstallString \
  QuietUninstallString InstallLocation EstimatedSize NoModify NoRepair; do
  [ -n "$(value "$name")" ] || fail "the uninstall key has no $name:"$'\n'"$registry"
done
location=$(value InstallLocation)
# FOLDERID_UserProgramFiles, where per-user programs go.
if [[ "$location" != 'C:\users\'*'\AppData\Local\Programs\Velimor contest scoring' ]]; then
  fail "installed into $location, not the user's Programs folder"
fi
ok "uninstall key HKCU\\$key, version $(value DisplayVersion), in $location"

install_dir=${location#C:\\}
install_dir=$WINEPREFIX/drive_c/${install_dir//\\//}
for file in "${programs[@]}" Uninstall.exe licenses/README.txt licenses/GPL-3.txt; do
  [ -f "$install_dir/$file" ] || fail "$file is not installed in $install_dir"
done
mapfile -t installed < <(find "$install_dir" -type f)
ok "${#installed[@]} files installed, the five programs and the uninstaller among them"

user_dir=${install_dir%/AppData/Local/Programs/*}
menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$menu_folder"
for entry in "${shortcuts[@]}"; do
  shortcut="$menu/${entry%|*}.lnk"
  target="$location\\${entry#*|}"
  [ -f "$shortcut" ] || fail "no shortcut $shortcut"
  # A shell link keeps its target's full path as a string of its own.
  strings -a "$shortcut" | grep -Fx "$target" >/dev/null || fail "$shortcut does not start $target"
  ok "shortcut Start Menu/Programs/$menu_folder/${entry%|*} -> ${entry#*|}"
done

version=$("$wine" "$install_dir/qsotally-batch.exe" --version | tr -d '\r')
[ "$version" = "qsotally-batch $(value DisplayVersion)" ] ||
  fail "the installed qsotally-batch is [$version], the key says $(value DisplayVersion)"
ok "qsotally-batch --version: $version"

mkdir "$scratch/work"
cp "$fixtures/report.txt" "$scratch/work/"
summary=$(cd "$scratch/work" && "$wine" "$install_dir/qsotally-batch.exe" --column 3 \
  --call QQ9XX --zone 12 --out results report.txt) || fail "qsotally-batch ended with status $?"
expected_summary="QQ9XX   17  ball for QSO   2   zone  2  club          Itog:  68"
[ "$summary" = "$expected_summary" ] ||
  fail "qsotally-batch printed [$summary], expected [$expected_summary]"
diff -r --exclude=report.txt "$fixtures" "$scratch/work/results" >&2 ||
  fail "the installed qsotally-batch's result files differ from $fixtures"
ok "the installed qsotally-batch scores the worked example: the summary line and the four files"

quiet=$(value QuietUninstallString)
[[ "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "cannot read QuietUninstallString [$quiet]"
read -ra arguments <<<"${BASH_REMATCH[2]}"
"$wine" "${BASH_REMATCH[1]}" "${arguments[@]}" || fail "the uninstaller ended with status $?"
# The uninstaller runs on from a copy of itself in the temporary folder, so that it can delete
# the original: its end is the end of every process in the prefix.
wineserver -w
ok "uninstalled silently: $quiet"

for file in "${installed[@]}"; do
  [ ! -e "$file" ] || fail "the uninstaller left $file"
done
[ ! -e "$install_dir" ] || fail "the uninstaller left the folder $install_dir"
[ ! -e "$menu" ] || fail "the uninstaller left $menu: $(ls "$menu")"
if "$wine" reg query "HKCU\\$key" >/dev/null 2>&1; then
  fail "the uninstaller left the key HKCU\\$key"
fi
ok "no installed file, folder, shortcut or key is left"
