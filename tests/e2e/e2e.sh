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
*)
    echo "e2e: unknown flow $flow" >&2
    exit 2
    ;;
esac
echo "e2e $flow: passed (screenshots in $shots)"
