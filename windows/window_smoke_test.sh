#!/usr/bin/env bash
# windows/window_smoke_test.sh WINDOWS_BUILD [PICTURE_FOLDER]: works the two window programs
# for Windows as an operator would, under Wine on a virtual X display with Windows' own platform
# plugin, through the mouse and the keyboard alone. qsotally.exe opens the worked example,
# is given its three answers and must write the four result files byte for byte as the Linux
# program does, into drive_c in the Wine user's profile; logprep.exe Begins on a Cabrillo log
# and Saves it under the name it offers, and the file must hold what logprep-batch makes of that
# log on Linux (testdata/cabrillo). Both programs first answer --help and --version as their
# Linux builds do, but for where the result files go. Last, qsotally.exe on a Russian Windows
# opens its file dialog, which must be titled in Russian from Qt's translation. With
# PICTURE_FOLDER, a picture of each window once it has done its work, and of that dialog, goes
# there.
set -euo pipefail
windows_build=$(realpath "$1")
pictures=${2:+$(realpath "$2")}
root=$(realpath "$(dirname "$0")/..")
wine=/usr/lib/wine/wine64
export WINEPREFIX=${WINEPREFIX:-$windows_build/wine}
# No debug channels and no offer to install Mono or Gecko; file names in UTF-8.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8

scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "window_smoke_test: $*" >&2
  exit 1
}

# --- --help and --version, before any window ----------------------------------------------
unset DISPLAY WAYLAND_DISPLAY
for program in qsotally logprep; do
  exe=$(find "$windows_build/$program" -maxdepth 1 -name "$program.exe")
  [ -n "$exe" ] || fail "$windows_build/$program/$program.exe is not built"
  "$wine" "$exe" --version >"$scratch/version" || fail "$program.exe --version failed"
  [ "$(cat "$scratch/version")" = "$program 1.0.0" ] ||
    fail "$program.exe --version printed: $(cat "$scratch/version")"
  "$wine" "$exe" --help >"$scratch/$program.help" || fail "$program.exe --help failed"
  grep -q "^Usage: $program \[--help | --version\]$" "$scratch/$program.help" ||
    fail "$program.exe --help printed: $(cat "$scratch/$program.help")"
done
grep -qF 'CALL_club.cbr into %USERPROFILE%\drive_c.' "$scratch/qsotally.help" ||
  fail "qsotally.exe --help does not say the results go to %USERPROFILE%\\drive_c"
echo "window_smoke_test: both programs answer --help and --version without a window"

# --- A virtual display, and Wine's dialog font ----------------------------------------------
# Wine's desktop process, started above with no display, would keep the windows off this one.
wineserver -k 2>/dev/null || true
wineserver -w
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$scratch/display")
# Wine resolves the dialogs' font, MS Shell Dlg, to a font without Cyrillic: it is given a
# TrueType font that has it. The windows' own font, Microsoft Sans Serif, comes with Windows
# but not with Wine: where the prefix lacks it, the same TrueType font answers to its name.
fonts=('MS Shell Dlg' 'MS Shell Dlg 2')
if ! "$wine" reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' \
  /v 'Microsoft Sans Serif (TrueType)' >/dev/null 2>&1; then
  fonts+=('Microsoft Sans Serif')
fi
for font in "${fonts[@]}"; do
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /d 'DejaVu Sans' /f \
    >/dev/null
done

# The ids of the visible windows that have a title (Wine's helper windows have none), one per
# line.
visible_windows() { xdotool search --onlyvisible --name '.' 2>/dev/null | sort || true; }

# new_window BEFORE [SECONDS]: the id of a visible window that is not in BEFORE, waiting up to
# SECONDS (default 60) for one; nothing when none came.
new_window() {
  local before=$1 tenths=$((${2:-60} * 10)) id
  for _ in $(seq "$tenths"); do
    id=$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)
    if [ -n "$id" ]; then
      # Until it has the focus and has painted; a window that was gone by then (a popup that
      # typing opened and closed) is not the one.
      sleep 1
      if visible_windows | grep -qx "$id"; then
        echo "$id"
        return 0
      fi
    fi
    sleep 0.1
  done
}

# after ACTION ARGS...: does the action and gives the window it opened, waiting up to a minute.
after() {
  local before id
  before=$(visible_windows)
  "$@"
  id=$(new_window "$before")
  [ -n "$id" ] || fail "no window came after: $*"
  echo "$id"
}

# after_click WINDOW X Y: clicks and gives the window the click opened. A program just started
# may not yet answer the mouse: the click is repeated until a window comes (a window behind a
# modal one ignores clicks, so a late one does no harm). Keys are never repeated: a second
# text would go to the window the first one opened.
after_click() {
  local before id
  before=$(visible_windows)
  for _ in 1 2 3 4 5 6; do
    click "$@"
    id=$(new_window "$before" 10)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
  done
  fail "no window came after a click at $2, $3"
}

# click WINDOW X Y: a left click at X, Y of the window's client area, as the design places its
# buttons.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# focus WINDOW: gives WINDOW the keyboard. With no window manager, Wine takes the focus it is
# given, but xdotool cannot wait for it. The keys go as real ones (XTEST) in separate calls:
# chained after windowfocus, xdotool would send them as events to the window, which Wine ignores.
focus() {
  xdotool windowfocus "$1" || true # gone meanwhile: Wine gave the focus to the window after it
  sleep 0.3
}

# type_into WINDOW TEXT: types TEXT into the field that has the focus in WINDOW, over what it
# held, and confirms.
type_into() {
  focus "$1"
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
}

# confirm WINDOW: Enter in WINDOW.
confirm() {
  focus "$1"
  xdotool key Return
}

# wait_for_file FILE: until FILE exists.
wait_for_file() {
  for _ in $(seq 600); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "$1 was never written"
}

picture() {
  if [ -n "$pictures" ]; then
    mkdir -p "$pictures"
    sleep 1 # the last repaint
    import -window "$1" "$pictures/$2"
    echo "window_smoke_test: $pictures/$2"
  fi
}

# The main windows' ids: both programs' titles begin with "Редактор". A window is found by its
# title rather than as a new id: X gives a program started after another ended the ids that
# one's windows had.
main_windows() { xdotool search --onlyvisible --name '^Редактор' 2>/dev/null || true; }

# start PROGRAM [LOCALE]: starts the window program, on a Windows whose user's language is
# LOCALE's (by default the test's), and gives its window's id.
start() {
  local id="" started=$SECONDS
  # Its streams not to the caller's: $(start ...) would wait for the program to end.
  LC_ALL=${2:-$LC_ALL} "$wine" "$windows_build/$1/$1.exe" >"$scratch/$1.log" 2>&1 &
  for _ in $(seq 600); do
    id=$(main_windows | head -n 1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "$1.exe showed no window"
  sleep 1 # until it has painted
  echo "window_smoke_test: $1.exe showed its window after $((SECONDS - started)) s" >&2
  echo "$id"
}

# stop: ends every program in the Wine prefix and waits until their windows are gone.
stop() {
  wineserver -k
  wineserver -w
  for _ in $(seq 100); do
    [ -z "$(main_windows)" ] && return 0
    sleep 0.1
  done
  fail "a window outlived its program"
}

profile=$WINEPREFIX/drive_c/users/$(id -un)
windows_path() { echo "Z:${1//\//\\}"; }

# --- qsotally.exe scores the worked example -----------------------------------------------
worked_example=$root/packaging/tests/worked_example
mkdir -p "$scratch/calculator"
cp "$worked_example/report.txt" "$scratch/calculator/report.txt"
rm -rf "$profile/drive_c"
window=$(start qsotally)
dialog=$(after_click "$window" 120 484) # "Открыть отформ.отчёт"
prompt=$(after type_into "$dialog" "$(windows_path "$scratch/calculator/report.txt")")
prompt=$(after type_into "$prompt" 3)     # the column
prompt=$(after type_into "$prompt" QQ9XX) # the callsign
type_into "$prompt" 12                    # the own zone
for name in Ball_OSO.cbr QQ9XX_itog.cbr QQ9XX_zone.cbr QQ9XX_club.cbr; do
  wait_for_file "$profile/drive_c/$name"
done
sleep 1 # the last file's bytes
diff -r --exclude=report.txt "$worked_example" "$profile/drive_c" ||
  fail "qsotally.exe wrote other result files than the Linux program"
echo "window_smoke_test: qsotally.exe scored the worked example into the four files as on Linux"
picture "$window" qsotally-windows.png
stop

# --- logprep.exe Begins on a Cabrillo log and Saves it ---------------------------------------
mkdir -p "$scratch/formatter"
cp "$root/testdata/cabrillo/RA3ABC.cbr" "$scratch/formatter/RA3ABC.cbr"
window=$(start logprep)
dialog=$(after_click "$window" 120 340) # Begin
instruction=$(after type_into "$dialog" "$(windows_path "$scratch/formatter/RA3ABC.cbr")")
confirm "$instruction"
sleep 1
dialog=$(after_click "$window" 364 344) # Save
confirm "$dialog" # the name it offers: RA3ABC_qso.txt
wait_for_file "$scratch/formatter/RA3ABC_qso.txt"
sleep 1
cmp "$scratch/formatter/RA3ABC_qso.txt" "$root/testdata/cabrillo/RA3ABC_qso.txt" ||
  fail "logprep.exe saved other bytes than logprep-batch makes of the log"
echo "window_smoke_test: logprep.exe formatted and saved the Cabrillo log as on Linux"
picture "$window" logprep-windows.png
stop

# --- On a Russian Windows, Qt's own texts are in Russian -----------------------------------
# The open dialog's title is Qt's, and the program carries Qt's Russian translation. Wine takes
# the user's language from the locale's name and names files in its character set, so the
# locale is compiled for the test (Debian's locales): the dialog lists Cyrillic names rightly.
export LOCPATH=$scratch/locales
mkdir "$LOCPATH"
localedef --inputfile=ru_RU --charmap=UTF-8 "$LOCPATH/ru_RU.UTF-8" ||
  fail "cannot compile the locale ru_RU.UTF-8"
mkdir "$scratch/отчёты"
cp "$worked_example/report.txt" "$root/testdata/cabrillo/RA3ABC.cbr" "$scratch/отчёты/"
cd "$scratch/отчёты" # where the dialog opens
window=$(start qsotally ru_RU.UTF-8)
dialog=$(after_click "$window" 120 484) # "Открыть отформ.отчёт"
title=$(xdotool getwindowname "$dialog")
[ "$title" = "Открыть" ] || fail "qsotally.exe's open dialog on a Russian Windows is titled $title"
echo "window_smoke_test: qsotally.exe's open dialog is in Russian on a Russian Windows"
picture "$dialog" qsotally-open-windows-ru.png
