#!/usr/bin/env bash
# packaging/windows/installer_test.sh SETUP_EXE: on a Russian, an English and a German Windows
# in turn (a throwaway 64-bit Wine prefix whose user's language a locale sets), shows SETUP_EXE's
# first page on a virtual display (Xvfb) and checks that its title is in that Windows' language
# (English for any but Russian); installs it silently for the current user, checks the uninstall
# key, the folder it names, the two Start-menu shortcuts with their names in that language and
# their targets, the version, and that the installed qsotally-batch scores the worked example
# to the expected bytes; then uninstalls silently on an English Windows, as "Apps and features"
# would, with the key's QuietUninstallString, and checks that no installed file, shortcut,
# folder or the key remains.
set -euo pipefail
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 SETUP_EXE" >&2
  exit 2
fi
setup=$(realpath "$1")
fixtures=$(cd "$(dirname "$0")/../tests/worked_example" && pwd)
wine=/usr/lib/wine/wine64
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\velimor-contest-scoring'
programs=(qsotally.exe logprep.exe qsotally-batch.exe logprep-batch.exe qsotally-contest.exe
  qsotally-robot.exe)

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix
# No debug channels, no offer to install Mono or Gecko, and no menu entries on this machine
# for the shortcuts the installer makes; file names and command lines in UTF-8, on an English
# Windows unless a step says otherwise.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
xvfb_pid=""
# The prefix's own server and the display: whatever still runs in them goes with them.
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid"
  rm -rf "$scratch"
}
trap cleanup EXIT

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
# Wine takes the user's language from the locale's name, but names files in the locale's
# character set, which for a locale the system lacks is ASCII: no Russian name could be made.
# So the test compiles the locales it uses (from Debian's locales).
export LOCPATH=$scratch/locales
mkdir "$LOCPATH"
for locale in ru_RU de_DE; do
  localedef --inputfile=$locale --charmap=UTF-8 "$LOCPATH/$locale.UTF-8" ||
    fail "cannot compile the locale $locale.UTF-8"
done

# The virtual display on which the setup program shows its pages; the rest needs none.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
display=:$(cat "$scratch/display")

# setup_title LOCALE: the title of the setup program's first page on a Windows whose user's
# language is LOCALE's, which is then closed unused.
setup_title() {
  DISPLAY=$display LC_ALL=$1 "$wine" "$setup" >/dev/null 2>&1 &
  local window="" title=""
  for _ in $(seq 300); do
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '.' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] && title=$(DISPLAY=$display xdotool getwindowname "$window")
  wineserver -k
  wineserver -w
  echo "$title"
}

# install_use_and_remove LOCALE TITLE MENU_FOLDER CALCULATOR FORMATTER: on a Windows whose
# user's language is LOCALE's, checks that the setup program's pages bear TITLE; installs there,
# checks what the install made, the Start-menu folder and shortcuts named as given, and that
# the installed tool scores; then removes it on an English Windows and checks that nothing of it
# is left.
install_use_and_remove() {
  local locale=$1 title=$2 menu_folder=$3 calculator=$4 formatter=$5
  echo "on a Windows in $locale:"
  local shown
  shown=$(setup_title "$locale")
  [ "$shown" = "$title" ] || fail "the setup program's pages are titled [$shown], not [$title]"
  ok "the setup program's pages are titled $title"
  LC_ALL=$locale "$wine" "$setup" /S /CurrentUser || fail "the silent install ended with status $?"
  ok "installed silently: $(basename "$setup") /S /CurrentUser"

  local registry
  registry=$("$wine" reg query "HKCU\\$key" 2>&1 | tr -d '\r') ||
    fail "no uninstall key HKCU\\$key"
  value() { sed -n "s/^    $1    REG_[A-Z_]*    //p" <<<"$registry"; }
  for name in DisplayName DisplayVersion Publisher DisplayIcon UninstallString \
    QuietUninstallString InstallLocation EstimatedSize NoModify NoRepair; do
    [ -n "$(value "$name")" ] || fail "the uninstall key has no $name:"$'\n'"$registry"
  done
  local location
  location=$(value InstallLocation)
  # FOLDERID_UserProgramFiles, where per-user programs go.
  if [[ "$location" != 'C:\users\'*'\AppData\Local\Programs\Velimor contest scoring' ]]; then
    fail "installed into $location, not the user's Programs folder"
  fi
  ok "uninstall key HKCU\\$key, version $(value DisplayVersion), in $location"

  local install_dir=${location#C:\\}
  install_dir=$WINEPREFIX/drive_c/${install_dir//\\//}
  for file in "${programs[@]}" Uninstall.exe licenses/README.txt licenses/GPL-3.txt; do
    [ -f "$install_dir/$file" ] || fail "$file is not installed in $install_dir"
  done
  local installed
  mapfile -t installed < <(find "$install_dir" -type f)
  ok "${#installed[@]} files installed, the six programs and the uninstaller among them"

  local programs_menu=${install_dir%/AppData/Local/Programs/*}
  programs_menu+="/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
  # The Start-menu folder holds the two shortcuts and nothing else.
  local expected_shortcuts
  expected_shortcuts=$(printf '%s.lnk\n' "$calculator" "$formatter" | sort)
  [ "$(ls "$programs_menu/$menu_folder" 2>&1)" = "$expected_shortcuts" ] ||
    fail "the Start menu holds not \"$menu_folder\" with \"$calculator\" and \"$formatter\":" \
      "$(cd "$programs_menu" && find . -name '*.lnk')"
  local entry
  for entry in "$calculator|qsotally.exe" "$formatter|logprep.exe"; do
    local shortcut="$programs_menu/$menu_folder/${entry%|*}.lnk" target="$location\\${entry#*|}"
    # A shell link keeps its target's full path as a string of its own.
    strings -a "$shortcut" | grep -Fx "$target" >/dev/null ||
      fail "$shortcut does not start $target"
    ok "shortcut Start Menu/Programs/$menu_folder/${entry%|*} -> ${entry#*|}"
  done

  local version
  version=$("$wine" "$install_dir/qsotally-batch.exe" --version | tr -d '\r')
  [ "$version" = "qsotally-batch $(value DisplayVersion)" ] ||
    fail "the installed qsotally-batch is [$version], the key says $(value DisplayVersion)"
  ok "qsotally-batch --version: $version"

  local work=$scratch/work-$locale summary
  mkdir "$work"
  cp "$fixtures/report.txt" "$work/"
  summary=$(cd "$work" && "$wine" "$install_dir/qsotally-batch.exe" --column 3 \
    --call QQ9XX --zone 12 --out results report.txt) || fail "qsotally-batch ended with status $?"
  local expected_summary="QQ9XX   17  ball for QSO   2   zone  2  club          Itog:  68"
  [ "$summary" = "$expected_summary" ] ||
    fail "qsotally-batch printed [$summary], expected [$expected_summary]"
  diff -r --exclude=report.txt "$fixtures" "$work/results" >&2 ||
    fail "the installed qsotally-batch's result files differ from $fixtures"
  ok "the installed qsotally-batch scores the worked example: the summary line and the four files"

  local quiet
  quiet=$(value QuietUninstallString)
  [[ "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "cannot read QuietUninstallString [$quiet]"
  local arguments
  read -ra arguments <<<"${BASH_REMATCH[2]}"
  "$wine" "${BASH_REMATCH[1]}" "${arguments[@]}" || fail "the uninstaller ended with status $?"
  # The uninstaller runs on from a copy of itself in the temporary folder, so that it can delete
  # the original: its end is the end of every process in the prefix.
  wineserver -w
  ok "uninstalled silently on an English Windows: $quiet"

  for file in "${installed[@]}"; do
    [ ! -e "$file" ] || fail "the uninstaller left $file"
  done
  [ ! -e "$install_dir" ] || fail "the uninstaller left the folder $install_dir"
  [ ! -e "$programs_menu/$menu_folder" ] ||
    fail "the uninstaller left $programs_menu/$menu_folder: $(ls "$programs_menu/$menu_folder")"
  if "$wine" reg query "HKCU\\$key" >/dev/null 2>&1; then
    fail "the uninstaller left the key HKCU\\$key"
  fi
  ok "no installed file, folder, shortcut or key is left"
}

# Russian on a Russian Windows, English on any other.
install_use_and_remove ru_RU.UTF-8 "Установка Velimor contest scoring" \
  "Велимор" "Подсчёт очков теста «Велимор»" "Форматирование отчёта теста «Велимор»"
install_use_and_remove C.UTF-8 "Velimor contest scoring Setup" \
  "Velimor" "Velimor Score Calculator" "Velimor Report Formatter"
install_use_and_remove de_DE.UTF-8 "Velimor contest scoring Setup" \
  "Velimor" "Velimor Score Calculator" "Velimor Report Formatter"
