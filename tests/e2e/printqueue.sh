#!/usr/bin/env bash
# End-to-end runs of a print whose queue misbehaves, on the real program under
# the private scheduler (tests/support/cups/with-cups):
#
#   printqueue.sh FLOW KRIVEL SHOTDIR
#
#   stopped  the scheduler is stopped (SIGSTOP) before Yes to «Распечатать ?»:
#            the «Печать…» note shows, within 20 s a message box replaces it,
#            the sheet is saved as a PDF in the documents folder, the program
#            still answers (its «ВЫХОД» ends it with status 0), and the given-up
#            job does not print when the scheduler comes back
#   paused   the queue is paused (cupsdisable): a message box tells so, and
#            after it the run ends with status 0, the page waiting in the queue
#   solution_stopped, help_stopped
#            the same stopped scheduler before «Печать» (Ctrl+P) in «Решение»
#            (the example beam's solution) and in the help (the deflections
#            page): «Печать…», then within 20 s «Принтер не отвечает…», the
#            whole document kept as a PDF, nothing printed after the scheduler
#            comes back, and the run goes on to «ВЫХОД»
set -uo pipefail

flow=${1:?flow} krivel=${2:?krivel executable} shots=${3:?screenshot folder}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
with_cups=${KRIVEL_WITH_CUPS:-$here/../support/cups/with-cups}

source "$here/lib.sh"

[ -n "${CUPS_SERVER:-}" ] && [ -n "${KRIVEL_CUPS_DIR:-}" ] ||
    { echo "e2e $flow: run under tests/support/cups/with-cups" >&2; exit 77; }
# The documents folder of this run, where a page goes that did not print.
export HOME="$shots/home"
mkdir -p "$HOME"

# The private scheduler: the cupsd started with this run's configuration.
scheduler_pid() {
    local p
    for p in /proc/[0-9]*; do
        tr '\0' ' ' <"$p/cmdline" 2>/dev/null |
            grep -q "^cupsd .*$KRIVEL_CUPS_DIR/cupsd.conf" && { echo "${p#/proc/}"; return 0; }
    done
    return 1
}
cupsd=''
resume_scheduler() { [ -n "$cupsd" ] && kill -CONT "$cupsd" 2>/dev/null; cupsd=''; }
trap 'resume_scheduler; cleanup' EXIT

# Builds the example beam and waits for «Распечатать ?», window `question`.
question=''
build_to_question() {
    start_program
    open_beam
    enter_beam
    build_beam
    wait_window 'СТЕРЖЕНЬ' >/dev/null || exit 1
    question=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
}

# Answers Yes to the question in window $1.
say_yes() {
    xdotool windowraise "$1" mousemove --window "$1" 20 10 windowfocus --sync "$1"
    sleep 0.2
    touch "$shots/.before-print"
    xdotool key Return
}

# After Ctrl+P in window $1 with the scheduler stopped: the note, the message
# within 20 s, a PDF of at least $2 pages holding the text $3 kept in the
# documents folder; the message dismissed, the scheduler back, no job left.
document_not_answered() {
    local window=$1 pages=$2 text=$3 start notes box waited pdf
    kill -STOP "$cupsd"
    touch "$shots/.before-print"
    xdotool windowraise "$window" windowfocus --sync "$window"
    sleep 0.2
    xdotool key ctrl+p
    start=$SECONDS
    sleep 1
    shot printing-note
    notes=$(visible 'КРИВЕЛЬ' | grep -vx "$menu" | tr '\n' ' ')
    [ -n "$notes" ] || fail "no «Печать…» note while the document is handed over"
    box=$(wait_window 'КРИВЕЛЬ' "$menu $notes" 20) || exit 1
    waited=$((SECONDS - start + 1))
    shot no-answer-message
    echo "e2e $flow: the message came ${waited}s after Ctrl+P"
    [ "$waited" -le 20 ] || fail "the message came after ${waited}s"
    pdf=$(find "$HOME" -name 'krivel-*.pdf' -newer "$shots/.before-print" | head -n 1)
    [ -n "$pdf" ] || fail "no PDF of the document under $HOME"
    [ "$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p')" -ge "$pages" ] ||
        fail "$pdf has fewer than $pages pages"
    pdftotext "$pdf" - 2>/dev/null | grep -qF -- "$text" || fail "\"$text\" not in $pdf"
    xdotool windowraise "$box" mousemove --window "$box" 20 10 windowfocus --sync "$box"
    sleep 0.2
    xdotool key Return
    wait_gone "$box"
    alive || fail "the program ended after the message"
    resume_scheduler
    sleep 3
    shot after-resume
    jobs=$(lpstat -o 2>/dev/null | grep -c . || true)
    [ "$jobs" -eq 0 ] || fail "$jobs job(s) still in the queue"
    jobs=$(lpstat -W completed -o 2>/dev/null | grep -c . || true)
    [ "$jobs" -eq 0 ] || fail "$jobs job(s) printed after the scheduler came back"
}

start_xvfb

case "$flow" in
stopped)
    cupsd=$(scheduler_pid) || fail "no private scheduler found"
    build_to_question
    shot sheet-and-question
    kill -STOP "$cupsd"
    say_yes "$question"
    start=$SECONDS
    sleep 1
    shot printing-note
    notes=$(visible 'КРИВЕЛЬ' | grep -vx "$menu" | tr '\n' ' ')
    [ -n "$notes" ] || fail "no «Печать…» note while the page is handed over"
    box=$(wait_window 'КРИВЕЛЬ' "$menu $question $notes" 20) || exit 1
    waited=$((SECONDS - start + 1))
    shot no-answer-message
    echo "e2e $flow: the message came ${waited}s after Yes"
    [ "$waited" -le 20 ] || fail "the message came after ${waited}s"
    pdf=$(find "$HOME" -name 'krivel-*.pdf' -newer "$shots/.before-print" | head -n 1)
    [ -n "$pdf" ] || fail "no PDF of the sheet under $HOME"
    [ "$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p')" = 1 ] || fail "$pdf is not a one-page PDF"
    xdotool windowraise "$box" mousemove --window "$box" 20 10 windowfocus --sync "$box"
    sleep 0.2
    xdotool key Return
    wait_gone "$box"
    alive || fail "the program ended after the message"
    # The scheduler comes back; the given-up job is cancelled, never printed.
    resume_scheduler
    sleep 3
    shot after-resume
    jobs=$(lpstat -o 2>/dev/null | grep -c . || true)
    [ "$jobs" -eq 0 ] || fail "$jobs job(s) still in the queue"
    click "$beam" Form2 Command5 # "ВЫХОД": every entry still answers
    expect_exit_0
    ;;
paused)
    cupsdisable PDF || fail "cupsdisable PDF failed"
    build_to_question
    shot sheet-and-question
    say_yes "$question"
    box=$(wait_window 'КРИВЕЛЬ' "$menu $question" 20) || exit 1
    shot paused-message
    alive || fail "the run ended before the message"
    xdotool windowraise "$box" mousemove --window "$box" 20 10 windowfocus --sync "$box"
    sleep 0.2
    xdotool key Return
    expect_exit_0 30
    jobs=$(lpstat -o 2>/dev/null | grep -c . || true)
    [ "$jobs" -eq 1 ] || fail "$jobs job(s) waiting in the paused queue, not 1"
    cancel -a PDF
    cupsenable PDF
    ;;
solution_stopped)
    cupsd=$(scheduler_pid) || fail "no private scheduler found"
    build_to_question
    xdotool windowraise "$question" mousemove --window "$question" 20 10 windowfocus --sync "$question"
    sleep 0.2
    xdotool key Escape # "Распечатать ?": No
    wait_gone "$question"
    sheet=$(wait_window 'СТЕРЖЕНЬ') || exit 1
    xdotool windowraise "$sheet" windowfocus --sync "$sheet"
    sleep 0.3
    xdotool key ctrl+r
    solution=$(wait_window 'Решение') || exit 1
    sleep 0.5
    shot solution
    document_not_answered "$solution" 2 'Решение: изгиб стержня'
    menu_button exzt
    expect_exit_0
    ;;
help_stopped)
    cupsd=$(scheduler_pid) || fail "no private scheduler found"
    start_program
    menu_button ht
    help=$(wait_window 'HELP и Теория — Справка КРИВЕЛЬ') || exit 1
    # The deflections page, found by the help's search.
    # xdotool types a letter the keyboard map lacks by remapping a spare key
    # for a moment, and a program slowed down (the sanitizers) may read the
    # key after the map is back and lose the letter: the words are typed
    # again when the page does not come.
    for try in 1 2 3; do
        xdotool windowraise "$help" windowfocus --sync "$help"
        sleep 0.3
        xdotool key ctrl+a
        xdotool type --delay 100 'прогибы углы поворота'
        xdotool key Return
        start=$SECONDS
        until [ "$(xdotool getwindowname "$help" 2>/dev/null)" = 'HELP и Теория — Изгиб: прогибы и углы поворота' ] ||
            [ $((SECONDS - start)) -ge 10 ]; do
            sleep 0.1
        done
        [ "$(xdotool getwindowname "$help" 2>/dev/null)" = 'HELP и Теория — Изгиб: прогибы и углы поворота' ] && break
        [ "$try" -lt 3 ] || fail "the search did not open the deflections page"
        shot "search-retyped-$try"
    done
    shot help-deflections
    document_not_answered "$help" 2 'Назад: напряжения и условие прочности, метод сечений, Q и M.'
    menu_button exzt
    expect_exit_0
    ;;
*)
    echo "e2e: unknown flow $flow" >&2
    exit 2
    ;;
esac
echo "e2e $flow: passed (screenshots in $shots)"
