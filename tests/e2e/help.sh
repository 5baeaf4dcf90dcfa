#!/usr/bin/env bash
# End to end, the help: «HELP и Теория» in the menu shows the help window on
# its first page; F1 in the beam window shows the beam window's page. The
# window's title names the page shown.
#
#   help.sh KRIVEL SHOTDIR
#
# Exit status 0: passed; 1: failed; 77: a tool is missing.
set -uo pipefail

flow=help krivel=${1:?krivel executable} shots=${2:?screenshot folder}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

HELP_FIRST='HELP и Теория — Справка КРИВЕЛЬ'
HELP_BEAM='HELP и Теория — Окно «И З Г И Б»'

start_xvfb
start_program
menu_button ht
help=$(wait_window "$HELP_FIRST") || exit 1
shot help-first-page

open_beam
xdotool windowactivate --sync "$beam" 2>/dev/null || xdotool windowfocus --sync "$beam"
sleep 0.3
xdotool key F1
start=$SECONDS
until [ "$(xdotool getwindowname "$help" 2>/dev/null)" = "$HELP_BEAM" ]; do
    [ $((SECONDS - start)) -lt 10 ] || fail "F1 in the beam window did not show \"$HELP_BEAM\""
    sleep 0.1
done
visible "$HELP_BEAM" | grep -x "$help" >/dev/null || fail "the help window is not shown"
xdotool windowraise "$help"
sleep 0.5
shot help-beam-page
import -window "$help" "$shots/help-window.png" 2>/dev/null || true

menu_button exzt
expect_exit_0
echo "e2e $flow: passed (screenshots in $shots)"
