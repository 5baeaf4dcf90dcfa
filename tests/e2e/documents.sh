#!/usr/bin/env bash
# End to end, the beam window as a document window, under a window manager
# (openbox) and with the keyboard:
#   1. a length typed, the window closed with Alt+F4 and opened again from the
#      menu: the length is still there (the title keeps its «*», and the file
#      saved next holds it);
#   2. Ctrl+S asks where (no file yet), Ctrl+Shift+S saves a second file; the
#      title names the file, with «*» after a change;
#   3. a recent file opened over changed entries through «Файл» → «Недавние
#      задачи» with Latin letters (Alt+F, e), the question answered with each
#      button: Отмена (Esc) keeps all, Не сохранять (Alt+N) drops the change,
#      Сохранить (Return) writes it into the window's file first;
#   4. Ctrl+Q ends the run with status 0.
#
#   documents.sh KRIVEL SHOTDIR
#
# Exit status 0: passed; 1: failed; 77: a tool is missing.
set -uo pipefail

flow=documents krivel=${1:?krivel executable} shots=${2:?screenshot folder}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

CAPTION='Расчет на изгиб стат. опр. стержня'
own="$shots/own.krivel" other="$shots/other.krivel"

# Fails unless the title of window $1 is $2 within a few seconds.
title_is() {
    local start=$SECONDS
    until [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; do
        [ $((SECONDS - start)) -lt 5 ] ||
            fail "the title is \"$(xdotool getwindowname "$1")\", not \"$2\""
        sleep 0.1
    done
}

# Fails unless file $1 holds the length $2.
length_in() {
    grep -q "\"lo\": \"$2\"" "$1" || fail "$(basename "$1") does not hold the length $2"
}

focus_beam() {
    xdotool windowactivate --sync "$beam" 2>/dev/null || xdotool windowfocus --sync "$beam"
    sleep 0.3
}

# Ctrl+S or Ctrl+Shift+S ($1) into the file dialog, which saves as $2.
save_as() {
    focus_beam
    keys "$1"
    local dialog
    dialog=$(wait_window 'Сохранить задачу…') || exit 1
    xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
    sleep 0.3
    xdotool key ctrl+a type --delay 30 "$2"
    xdotool key Return
    wait_gone "$dialog"
    for _ in $(seq 50); do [ -s "$2" ] && break; sleep 0.1; done
    [ -s "$2" ] || fail "no file saved at $2"
}

# Opens the second recent file with the keyboard and answers the question
# with key $1.
open_second_recent_answering() {
    focus_beam
    keys alt+f e Down Return
    local box
    box=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
    shot "question-$1"
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
    sleep 0.3
    keys "$1"
    wait_gone "$box"
    alive || fail "the program ended after the answer $1"
}

start_xvfb
start_wm
start_program
open_beam

# 1. Alt+F4 keeps the entries.
type_into "$beam" Form2 lo 10
title_is "$beam" "$CAPTION*"
focus_beam
keys alt+F4
wait_gone "$beam"
alive || fail "Alt+F4 on the beam window ended the run"
shot beam-closed
open_beam
title_is "$beam" "$CAPTION*"

# 2. The first save asks where; the title names the file.
save_as ctrl+s "$own"
length_in "$own" 10
title_is "$beam" "$CAPTION — own.krivel"
type_into "$beam" Form2 lo 3
title_is "$beam" "$CAPTION — own.krivel*"
save_as ctrl+shift+s "$other"
length_in "$other" 3
title_is "$beam" "$CAPTION — other.krivel"
shot two-files
# The recent list now: other.krivel, own.krivel.

# 3. Each answer to the question.
type_into "$beam" Form2 lo 7
open_second_recent_answering Escape # «Отмена»
title_is "$beam" "$CAPTION — other.krivel*"
length_in "$own" 10
length_in "$other" 3

open_second_recent_answering alt+n # «Не сохранять»: own.krivel opens
title_is "$beam" "$CAPTION — own.krivel"
length_in "$other" 3

type_into "$beam" Form2 lo 8
open_second_recent_answering Return # «Сохранить», the default: other.krivel opens
title_is "$beam" "$CAPTION — other.krivel"
length_in "$own" 8
length_in "$other" 3
shot answered

# 4. Ctrl+Q ends the run.
focus_beam
keys ctrl+q
expect_exit_0
