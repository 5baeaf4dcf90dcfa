#!/usr/bin/env bash
# End-to-end run of the problem files on the real program, under a private
# CUPS scheduler (tests/support/cups/with-cups):
#   1. the example beam is entered, saved with Ctrl+S through the file dialog,
#      built and printed: the run ends;
#   2. the program starts again and offers the last problem back: Yes, build,
#      print;
#   3. the program starts with the saved file on its command line: build,
#      print.
# The three printed pages carry the same text, to the character.
#
#   problemfiles.sh KRIVEL SHOTDIR
# Exit status 0: passed; 1: failed; 77: a tool is missing.
set -uo pipefail

flow=problem_files krivel=${1:?krivel executable} shots=${2:?screenshot folder}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
with_cups=${KRIVEL_WITH_CUPS:-$here/../support/cups/with-cups}
source "$here/lib.sh"
command -v pdftotext >/dev/null || { echo "e2e: pdftotext not found" >&2; exit 77; }
[ -n "${CUPS_SERVER:-}" ] || fail "no private printer queue (run under with-cups)"

saved="$shots/beam.krivel"
printed=0

# Starts the program (arguments passed on) and waits for the splash to give
# way; sets `menu` to the menu's id. Another box titled like the menu (the
# recovery question) may already stand beside it: the menu is the taller.
start_run() {
    "$krivel" "$@" >>"$shots/krivel.log" 2>&1 &
    krivel_pid=$!
    local splash start=$SECONDS id h best=0
    splash=$(wait_window 'КРИВЕЛЬ' '' 10) || exit 1
    while visible 'КРИВЕЛЬ' | grep -x "$splash" >/dev/null; do
        [ $((SECONDS - start)) -lt 10 ] || fail "the splash is still shown after 10s"
        sleep 0.1
    done
    wait_window 'КРИВЕЛЬ' "$splash" 5 >/dev/null || exit 1
    sleep 0.5
    for id in $(visible 'КРИВЕЛЬ'); do
        h=$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^HEIGHT=//p')
        [ "$h" -gt "$best" ] && best=$h menu=$id
    done
    xdotool windowmove --sync "$menu" 820 0
    shot menu
}

# "Распечатать ?" answered Yes ends the run; the new page's text goes to $1.
print_to_text() {
    local box
    box=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
    shot sheet-and-question
    touch "$shots/.before-print"
    xdotool windowraise "$box" mousemove --window "$box" 20 10 windowfocus --sync "$box"
    sleep 0.2
    xdotool key Return
    expect_exit_0 30
    printed=$((printed + 1))
    "$with_cups" --wait-jobs "$printed" 60 || fail "print job $printed did not complete"
    local pdf
    pdf=$(find "$("$with_cups" --pdf-dir)" -name '*.pdf' -newer "$shots/.before-print" 2>/dev/null | head -n 1)
    [ -n "$pdf" ] || fail "the queue wrote no PDF"
    pdftotext -layout "$pdf" "$1" || fail "the printed PDF has no text"
    grep -q . "$1" || fail "the printed page has no text"
}

start_xvfb

# 1. Enter, save, build, print.
start_run
open_beam
enter_beam
xdotool windowraise "$beam" windowfocus --sync "$beam"
xdotool key ctrl+s
dialog=$(wait_window 'Сохранить задачу…') || exit 1
shot save-dialog
xdotool windowfocus --sync "$dialog"
sleep 0.3
xdotool key ctrl+a type --delay 30 "$saved"
xdotool key Return
for _ in $(seq 50); do [ -s "$saved" ] && break; sleep 0.1; done
[ -s "$saved" ] || fail "no file saved at $saved"
grep -q '"format": "krivel-problem"' "$saved" || fail "the saved file is no problem file"
build_beam
wait_window 'СТЕРЖЕНЬ' >/dev/null || exit 1
print_to_text "$shots/typed.txt"
ls "$XDG_DATA_HOME"/*/last-beam.krivel >/dev/null 2>&1 || fail "the problem was not kept at the end"

# 2. Start again: the last problem offered back.
start_run
question=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
shot recovery-question
xdotool windowraise "$question" mousemove --window "$question" 20 10 windowfocus --sync "$question"
sleep 0.2
xdotool key Return # «Да», the default
beam=$(wait_window "$BEAM_TITLE") || exit 1
bar_of[$beam]=$(bar_height "$beam" 6690)
shot beam-recovered
build_beam
wait_window 'СТЕРЖЕНЬ' >/dev/null || exit 1
print_to_text "$shots/recovered.txt"
diff "$shots/typed.txt" "$shots/recovered.txt" || fail "the recovered problem printed another page"

# 3. The saved file on the command line.
start_run "$saved"
beam=$(wait_window "$BEAM_TITLE") || exit 1
bar_of[$beam]=$(bar_height "$beam" 6690)
shot beam-opened
build_beam
wait_window 'СТЕРЖЕНЬ' >/dev/null || exit 1
print_to_text "$shots/opened.txt"
diff "$shots/typed.txt" "$shots/opened.txt" || fail "the opened file printed another page"

echo "e2e $flow: passed (screenshots in $shots)"
