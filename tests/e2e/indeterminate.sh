#!/usr/bin/env bash
# The statically indeterminate beam on the real program, by the keyboard
# alone: the menu's «Стат. неопред. балка» (Alt+Н), a two-span beam typed
# box by box (l = 2, hinges at 0, 1 and 2, a force of 1 down at 0.5), Alt+П
# builds it and shows n = 1, the sheet «СТАТИЧЕСКИ НЕОПРЕДЕЛИМАЯ БАЛКА»
# comes up with "Распечатать ?" answered No; «Лист» → «Решение…» saved as a
# PDF holds δ11, Δ1P, X1 and both checks; a second build answered Yes prints
# the page through the private queue and ends the run.
#
#   indeterminate.sh KRIVEL SHOTDIR     (under tests/support/cups/with-cups)
set -uo pipefail

flow=indeterminate krivel=${1:?krivel executable} shots=${2:?screenshot folder}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
with_cups=${KRIVEL_WITH_CUPS:-$here/../support/cups/with-cups}
source "$here/lib.sh"
command -v pdftotext >/dev/null || { echo "e2e: pdftotext not found" >&2; exit 77; }
[ -n "${CUPS_SERVER:-}" ] || { echo "e2e $flow: run under tests/support/cups/with-cups" >&2; exit 77; }

TITLE="Статически неопределимая балка$DOCUMENT_MARKS"
SHEET='СТАТИЧЕСКИ НЕОПРЕДЕЛИМАЯ БАЛКА'

start_xvfb
start_program
xdotool windowactivate --sync "$menu"
keys alt+y # Alt+Н at its place on a Latin keyboard
window=$(wait_window "$TITLE") || exit 1
xdotool windowfocus --sync "$window"
sleep 0.3
# The length has the focus; then the two fixed-end boxes, the hinges, F1.
keys 2 Tab Tab Tab 0 Tab 1 Tab 2 Tab Tab Tab Tab 0 period 5 Tab 1
shot typed
keys alt+g # Alt+П: «Построить»
sheet=$(wait_window "$SHEET") || exit 1
box=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
shot sheet-and-question
xdotool windowraise "$box" mousemove --window "$box" 20 10 windowfocus --sync "$box"
sleep 0.2
xdotool key Escape # No
wait_gone "$box"
shot built

# «Решение…» (Ctrl+R) saved as a PDF (Ctrl+S).
xdotool windowraise "$sheet" windowfocus --sync "$sheet"
sleep 0.3
xdotool key ctrl+r
solution=$(wait_window 'Решение') || exit 1
sleep 0.5
shot solution
xdotool windowfocus --sync "$solution"
xdotool key ctrl+s
dialog=$(wait_window 'Сохранить решение') || exit 1
sleep 1
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a type --delay 20 "$shots/solution.pdf"
xdotool key Return
wait_gone "$dialog"
start=$SECONDS
until pdftotext "$shots/solution.pdf" /dev/null 2>/dev/null; do
    [ $((SECONDS - start)) -lt 15 ] || fail "no readable PDF of the solution"
    sleep 0.2
done
text=$(pdftotext "$shots/solution.pdf" - 2>/dev/null)
printf '%s\n' "$text" >"$shots/solution.txt"
# X1, the moment over the middle support, is -3PL/32 for P at the middle of
# the first of two equal spans.
for want in 'δ11' 'Δ1P' 'X1 = −0.09375' 'Статическая проверка' 'Деформационная проверка'; do
    grep -qF -- "$want" <<<"$text" || fail "\"$want\" not in the solution (see solution.txt)"
done
xdotool windowfocus --sync "$solution"
xdotool key Escape
wait_gone "$solution"

# Built again and printed: the page leaves through the queue, the run ends.
xdotool windowraise "$window" windowfocus --sync "$window"
sleep 0.3
keys alt+g
box=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
touch "$shots/.before-print"
xdotool windowraise "$box" mousemove --window "$box" 20 10 windowfocus --sync "$box"
sleep 0.2
xdotool key Return # Yes
expect_exit_0 30
"$with_cups" --wait-jobs 1 60 || fail "no completed print job"
jobs=$(lpstat -W completed -o 2>/dev/null | grep -c .)
[ "$jobs" -eq 1 ] || fail "$jobs completed jobs, not 1"
pdf=$(find "$("$with_cups" --pdf-dir)" -name '*.pdf' -newer "$shots/.before-print" 2>/dev/null | head -n 1)
[ -n "$pdf" ] || fail "the queue wrote no PDF"
pdftotext -layout "$pdf" "$shots/printed.txt" || fail "the printed PDF does not read"
echo "e2e $flow: passed (screenshots in $shots)"
