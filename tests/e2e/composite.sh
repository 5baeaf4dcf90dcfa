#!/usr/bin/env bash
# The composite section on the real program, by the keyboard alone: the
# menu's «Геом. характеристики», a T of two rectangles typed row by row
# (Down picks the shape, Tab walks the boxes), Alt+П builds it, the sheet
# «СОСТАВНОЕ СЕЧЕНИЕ» shows the section with its red principal axes,
# "Распечатать ?" is answered No, «Лист» → «Решение…» saved as a PDF holds
# the table of parts and alpha0, and Alt+В hands the section to the
# eccentric task's window; the run goes on until "ВЫХОД".
#
#   composite.sh KRIVEL SHOTDIR
set -uo pipefail

flow=composite krivel=${1:?krivel executable} shots=${2:?screenshot folder}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
command -v pdftotext >/dev/null || { echo "e2e: pdftotext not found" >&2; exit 77; }

COMPOSITE_TITLE="Геометрические характеристики сечения$DOCUMENT_MARKS"

start_xvfb
start_program
menu_button geom
composite=$(wait_window "$COMPOSITE_TITLE") || exit 1
shot composite-window
xdotool windowfocus --sync "$composite"
sleep 0.3
# Row 1, the flange 12 x 2 at (-6, 10): the shape box has the focus first.
keys Down Tab 1 2 Tab 2 Tab minus 6 Tab 1 0
# Past the turn and the hole box to row 2, the web 2 x 10 at (-1, 0).
keys Tab Tab Tab Down Tab 2 Tab 1 0 Tab minus 1
shot typed
keys alt+g # Alt+П: "Построить сечение"
sheet=$(wait_window 'СОСТАВНОЕ СЕЧЕНИЕ') || exit 1
box=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
shot sheet-and-question
xdotool windowraise "$box" mousemove --window "$box" 20 10 windowfocus --sync "$box"
sleep 0.2
xdotool key Escape # No
wait_gone "$box"

# The sheet: hatched section and axes in black, the principal axes in red.
import -window "$sheet" "$shots/sheet.png" 2>/dev/null || fail "no picture of the sheet"
red=$(convert "$shots/sheet.png" -fx 'r > 0.8 && g < 0.3 && b < 0.3 ? 1 : 0' -format '%[fx:mean*w*h]' info:)
dark=$(convert "$shots/sheet.png" -colorspace Gray -fx 'r < 0.3 ? 1 : 0' -format '%[fx:mean*w*h]' info:)
awk -v r="$red" -v d="$dark" 'BEGIN { exit !(r > 300 && d > 3000) }' ||
    fail "the sheet shows $red red and $dark dark pixels"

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
for want in 'Прямоугольник 12 × 2 см' 'Прямоугольник 2 × 10 см' 'yC = Sx/A = 364/44' 'α'; do
    grep -qF -- "$want" <<<"$text" || fail "\"$want\" not in the solution (see solution.txt)"
done

# Alt+В: the section into the eccentric task's own kind.
xdotool windowraise "$composite" windowfocus --sync "$composite"
sleep 0.3
keys alt+d
section=$(wait_window "$SECTION_TITLE") || exit 1
shot handed-over
alive || fail "the program ended after the hand-over"

menu_button exzt
expect_exit_0
echo "e2e $flow: passed (screenshots in $shots)"
