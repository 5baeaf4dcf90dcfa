#!/usr/bin/env bash
# The worked solution on the real program: a sheet is built (the example
# beam, or the example rectangle), "Распечатать ?" is answered No, the
# drawing window's «Лист» → «Решение…» (Ctrl+R) opens the solution, Ctrl+S
# saves it as a PDF through Qt's file dialog, and pdftotext finds in it what
# the course asks for; the run goes on until "ВЫХОД".
#
#   solution.sh FLOW KRIVEL SHOTDIR     FLOW: solution_beam | solution_section
set -uo pipefail

flow=${1:?flow} krivel=${2:?krivel executable} shots=${3:?screenshot folder}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
command -v pdftotext >/dev/null || { echo "e2e: pdftotext not found" >&2; exit 77; }

# Answers "Распечатать ?" with No (Escape) and waits for the sheet $1.
no_print() {
    local sheet box
    sheet=$(wait_window "$1") || exit 1
    box=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
    xdotool windowraise "$box" mousemove --window "$box" 20 10 windowfocus --sync "$box"
    sleep 0.2
    xdotool key Escape
    wait_gone "$box"
    echo "$sheet"
}

# Opens the solution from the sheet's window $1 and saves it to $2.
solution_pdf() {
    local sheet=$1 pdf=$2 solution dialog
    xdotool windowraise "$sheet" windowfocus --sync "$sheet"
    sleep 0.3
    xdotool key ctrl+r
    solution=$(wait_window 'Решение') || exit 1
    sleep 0.5
    shot solution
    xdotool windowfocus --sync "$solution"
    xdotool key ctrl+s
    dialog=$(wait_window 'Сохранить решение') || exit 1
    sleep 1 # the dialog fills its folder view before it takes keys
    xdotool windowfocus --sync "$dialog"
    shot save-dialog
    xdotool key ctrl+a type --delay 20 "$pdf"
    xdotool key Return
    wait_gone "$dialog"
    # The file appears as soon as it is opened: wait until it reads as a whole PDF.
    local start=$SECONDS
    until pdftotext "$pdf" /dev/null 2>/dev/null; do
        [ $((SECONDS - start)) -lt 15 ] || fail "no readable PDF at $pdf"
        sleep 0.2
    done
    alive || fail "the program ended after saving"
}

# Every fixed string $2... occurs in the text of PDF $1.
expect_text() {
    local pdf=$1 text
    shift
    text=$(pdftotext "$pdf" - 2>/dev/null) || fail "pdftotext cannot read $pdf"
    printf '%s\n' "$text" >"$shots/solution.txt"
    for want in "$@"; do
        grep -qF -- "$want" <<<"$text" || fail "\"$want\" not in the solution (see solution.txt)"
    done
}

start_xvfb
start_program
case "$flow" in
solution_beam)
    open_beam
    enter_beam
    build_beam
    sheet=$(no_print 'СТЕРЖЕНЬ') || exit 1
    solution_pdf "$sheet" "$shots/solution.pdf"
    expect_text "$shots/solution.pdf" 'ΣMA = −1·5 + RB·10 = 0' 'RB = 5 / 10 = 0.5 q·L' \
        'RA = 5 / 10 = 0.5 q·L' '|Q|max = 0.5 q·L при z = 0 L' '|M|max = 2.5 q·L2 при z = 5 L' \
        'Прогибы и углы поворота' 'EI·θ0 = −6.25 q·L3' '|EI·v|max = 20.83333 q·L4 при z = 5 L, вниз'
    ;;
solution_section)
    open_section
    enter_section
    build_section
    sheet=$(no_print 'СЕЧЕНИЕ') || exit 1
    solution_pdf "$sheet" "$shots/solution.pdf"
    expect_text "$shots/solution.pdf" 'Ядро прямоугольника — ромб' 'B/6 = 0.3333333 м' 'arctg(−4)' '−77 гр.' '68.75' 'вне ядра сечения'
    ;;
*)
    echo "e2e: unknown flow $flow" >&2
    exit 2
    ;;
esac
menu_button exzt
expect_exit_0
echo "e2e $flow: passed (screenshots in $shots)"
