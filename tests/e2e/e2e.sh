#!/usr/bin/env bash
# End-to-end runs of the real program, driven as a student would drive it:
# clicks at the controls' places (from the windows' control tables), typed text,
# Return in the input boxes, Yes to "Распечатать ?".
#
#   e2e.sh FLOW KRIVEL SHOTDIR
#
# Starts its own Xvfb on the first free display from :100 up, launches KRIVEL
# and runs FLOW:
#   splash_menu_exit  the splash counts down and gives way to the menu;
#                     "ВЫХОД" ends the run with status 0
#   beam_exit         the beam window's "ВЫХОД" ends the run with status 0
#   section_exit      the section window's "ВЫХОД" ends the run with status 0
#   beam_print        a beam (L 10, hinges at 0 and 10, force 1 down at 5) is
#                     built and printed; the run ends with status 0 and one
#                     completed job in the queue, whose page is drawn on
#   section_print     a rectangle B 2, H 4 with the force 100 at (1, 1) into
#                     the section is built and printed, likewise
#   beam_keyboard     under a window manager (openbox), the example beam
#                     entered and built with the keyboard alone, the zoom set
#                     to 500 by typing it; the question stands apart from the
#                     sheet, the table window apart from the beam window,
#                     every input box at one place, every window on the
#                     screen; "Нет" keeps the run, Alt+Ы ends it
# The print flows also check the drawing window's caption the menu set.
# The print flows must run under tests/support/cups/with-cups (CUPS_SERVER set).
# A screenshot of the whole screen is taken at every step into SHOTDIR, so a
# failure can be seen. Exit status 0: passed; 1: failed; 77: a tool is missing.
set -uo pipefail

flow=${1:?flow} krivel=${2:?krivel executable} shots=${3:?screenshot folder}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
with_cups=${KRIVEL_WITH_CUPS:-$here/../support/cups/with-cups}

source "$here/lib.sh"

# ---- flows ----------------------------------------------------------------

start_xvfb

case "$flow" in
splash_menu_exit)
    start_program
    menu_button exzt
    expect_exit_0
    ;;
beam_exit)
    start_program
    open_beam
    click "$beam" Form2 Command5 # "ВЫХОД"
    expect_exit_0
    ;;
section_exit)
    start_program
    open_section
    click "$section" Form6 Command7 # "ВЫХОД"
    expect_exit_0
    ;;
beam_print)
    start_program
    open_beam
    enter_beam
    shot beam-entered
    build_beam
    print_and_end 'СТЕРЖЕНЬ'
    ;;
section_print)
    start_program
    open_section
    enter_section
    shot section-entered
    build_section
    print_and_end 'СЕЧЕНИЕ'
    ;;
beam_keyboard)
    start_wm
    start_program
    xdotool windowactivate --sync "$menu"
    keys alt+b # Alt+И: "И З Г И Б"
    beam=$(wait_window "$BEAM_TITLE") || exit 1
    xdotool windowactivate --sync "$beam"
    sleep 0.3
    shot beam-window
    # The focus starts at Check1; Tab goes by rows.
    keys Tab Tab ctrl+a 1 0 Tab Tab ctrl+a 1 0 Tab ctrl+a 1 # lo 10, vs 10, ks 1
    keys Tab Return                                          # "L сил"
    answer 5
    keys Tab Return # "Величина "
    answer 1
    keys Tab Return # "Направление": down
    answer 0
    # From "Направление" to the zoom: km and its three buttons, krn and its
    # three, the scroll bar, uv; Enter there asks for the number.
    keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
    answer 500
    shot beam-entered
    [ "$(awk '{ print $1, $2 }' "$shots/box-centres.txt" | sort -u | wc -l)" -eq 1 ] ||
        fail "the input boxes did not all open at one place: $(tr '\n' ';' <"$shots/box-centres.txt")"
    keys alt+g # Alt+П: "Построить стержень"
    sheet=$(wait_window 'СТЕРЖЕНЬ') || exit 1
    question=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
    sleep 0.5
    shot sheet-and-question
    apart "$question" "$sheet" "the question and the sheet"
    on_screen "$sheet"
    on_screen "$question"
    xdotool windowactivate --sync "$question" key Escape # "Нет"
    wait_gone "$question"
    alive || fail "the program ended after \"Нет\""
    xdotool windowactivate --sync "$beam"
    keys alt+n # Alt+Т: "Таблица введ. сил"
    table=$(wait_window 'Таблица значений ') || exit 1
    sleep 0.5
    shot table
    apart "$table" "$beam" "the table window and the beam window"
    on_screen "$table"
    xdotool windowactivate --sync "$beam"
    keys alt+s # Alt+Ы: "ВЫХОД"
    expect_exit_0
    ;;
*)
    echo "e2e: unknown flow $flow" >&2
    exit 2
    ;;
esac
echo "e2e $flow: passed (screenshots in $shots)"
