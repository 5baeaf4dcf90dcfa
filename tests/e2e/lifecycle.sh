#!/usr/bin/env bash
# End-to-end runs of the start and the end of a run, on the real program:
#   signal          a length typed in the beam window, then SIGTERM: exit
#                   status 143, the length kept; the next start offers it,
#                   «Да» brings the beam window back, and its «ВЫХОД» keeps
#                   the same length again
#   windows_closed  under a window manager (openbox): a length typed, Alt+F4
#                   on the menu, then on the beam window: the run ends with
#                   status 0 and the length kept; the next start offers it
#   command_line    --version, --help and an unknown option answer in the
#                   terminal without a display (0, 0, 2); then, in a folder
#                   of problem files, `krivel -reverse` (a file of that name),
#                   `krivel -- FILE` and a file whose name is not UTF-8 each
#                   open the beam window with no message box
# The program runs under LANG=C and LC_ALL=C every time (the driver's tools
# keep their UTF-8 locale), and its windows' titles are checked as the window
# manager reads them (_NET_WM_NAME).
#
#   lifecycle.sh FLOW KRIVEL SHOTDIR
# Exit status 0: passed; 1: failed; 77: a tool is missing.
set -uo pipefail

flow=${1:?flow} krivel=${2:?krivel executable} shots=${3:?screenshot folder}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"
command -v xprop >/dev/null || { echo "e2e: xprop not found" >&2; exit 77; }

kept="$XDG_DATA_HOME/krivel/last-beam.krivel"

# The title of window $1 as a window manager reads it: property $2,
# _NET_WM_NAME (UTF-8) or the older WM_NAME (xprop decodes its text).
title_of() { xprop -id "$1" "$2" | sed -n 's/^[A-Z_]*([A-Z_0-9]*) = "\(.*\)"$/\1/p'; }
# A third argument: a task window, whose problem file's name and change mark
# («… — beam.krivel*») follow the caption.
expect_title() {
    local got property
    for property in _NET_WM_NAME WM_NAME; do
        got=$(title_of "$1" "$property")
        [ -n "${3:-}" ] && got=${got%% — *} got=${got%\*}
        [ "$got" = "$2" ] || fail "window $1 is titled \"$got\" in $property, not \"$2\""
    done
}

# Starts the program (arguments passed on) in the current folder and waits
# for the splash to give way; sets `menu`. Another box titled like the menu
# (the recovery question) may stand beside it: the menu is the taller.
start_run() {
    LANG=C LC_ALL=C "$krivel" "$@" >>"$shots/krivel.log" 2>&1 &
    krivel_pid=$!
    local splash start=$SECONDS id h best=0
    splash=$(wait_window 'КРИВЕЛЬ' '' 10) || exit 1
    expect_title "$splash" 'КРИВЕЛЬ'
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
    expect_title "$menu" 'КРИВЕЛЬ'
    xdotool windowmove --sync "$menu" 820 0
    shot menu
}

beam_up() {
    beam=$(wait_window "$BEAM_TITLE") || exit 1
    bar_of[$beam]=$(bar_height "$beam" 6690)
    expect_title "$beam" 'Расчет на изгиб стат. опр. стержня' document
    shot "beam-$1"
}

# The recovery question answered «Да» (its default button).
recover() {
    local question
    question=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
    shot recovery-question
    xdotool windowraise "$question" mousemove --window "$question" 20 10 windowfocus --sync "$question"
    sleep 0.2
    xdotool key Return
    wait_gone "$question"
    beam_up recovered
}

expect_kept() {
    [ -f "$kept" ] || fail "nothing kept at $kept"
    grep -q "\"lo\": \"$1\"" "$kept" || fail "the kept beam has no length $1: $(tr '\n' ' ' <"$kept")"
}

# Waits for the end; checks its exit status is $1.
expect_exit() {
    local start=$SECONDS rc
    while alive && [ $((SECONDS - start)) -lt 15 ]; do sleep 0.1; done
    alive && fail "the program still runs 15s later"
    wait "$krivel_pid"
    rc=$?
    krivel_pid=''
    [ "$rc" -eq "$1" ] || fail "exit status $rc, not $1"
    shot ended
}

case "$flow" in
signal)
    start_xvfb
    start_run
    open_beam
    type_into "$beam" Form2 lo 12
    shot typed
    kill -TERM "$krivel_pid"
    expect_exit 143
    expect_kept 12
    start_run
    recover
    [ -f "$kept" ] && fail "the kept beam was not set aside once answered"
    click "$beam" Form2 Command5 # "ВЫХОД"
    expect_exit 0
    expect_kept 12
    ;;
windows_closed)
    start_xvfb
    start_wm
    start_run
    open_beam
    type_into "$beam" Form2 lo 12
    shot typed
    xdotool windowactivate --sync "$menu"
    keys alt+F4
    wait_gone "$menu"
    alive || fail "the run ended with the beam window still open"
    xdotool windowactivate --sync "$beam"
    keys alt+F4
    expect_exit 0
    expect_kept 12
    start_run
    recover
    click "$beam" Form2 Command5 # "ВЫХОД"
    expect_exit 0
    expect_kept 12
    ;;
command_line)
    out=$(DISPLAY='' LANG=C LC_ALL=C "$krivel" --version 2>&1)
    [ $? -eq 0 ] || fail "--version: exit status not 0"
    grep -q '^КРИВЕЛЬ (krivel) [0-9]' <<<"$out" || fail "--version printed: $out"
    out=$(DISPLAY='' LANG=C LC_ALL=C "$krivel" --help 2>/dev/null)
    [ $? -eq 0 ] || fail "--help: exit status not 0"
    grep -q '^Использование: krivel' <<<"$out" || fail "--help printed: $out"
    DISPLAY='' LANG=C LC_ALL=C "$krivel" --no-such-option >"$shots/unknown.out" 2>"$shots/unknown.err"
    rc=$?
    [ "$rc" -eq 2 ] || fail "an unknown option: exit status $rc, not 2"
    [ -s "$shots/unknown.out" ] && fail "an unknown option printed on the standard output"
    grep -q 'неизвестный параметр «--no-such-option»' "$shots/unknown.err" ||
        fail "an unknown option said: $(cat "$shots/unknown.err")"

    start_xvfb
    files="$shots/files"
    mkdir -p "$files"
    cd "$files" || fail "no folder $files"
    problem='{"format": "krivel-problem", "version": 1, "task": "beam", "beam": {"lo": "10",
  "ps": "0", "vs": "10", "twoHinges": true, "fixedEnd": false, "ks": "1", "km": "0",
  "krn": "0", "zoom": 0, "forces": [{"slot": 1, "pos": 5, "value": 1, "dir": 0}],
  "moments": [], "spanLoads": []}}'
    latin1=$(printf 'caf\351.krivel')
    for name in -reverse -- "$latin1"; do
        printf '%s\n' "$problem" >"./$name"
    done
    for args in "-reverse" "-- --" "$latin1"; do
        # shellcheck disable=SC2086 # the words of each case
        if [ "$args" = "$latin1" ]; then start_run "$latin1"; else start_run $args; fi
        beam_up "opened"
        [ -z "$(visible 'КРИВЕЛЬ' | grep -vx "$menu")" ] || fail "a message box beside the menu for: $args"
        click "$beam" Form2 Command5 # "ВЫХОД"
        expect_exit 0
    done
    ;;
*)
    echo "lifecycle.sh: no flow $flow" >&2
    exit 1
    ;;
esac

echo "e2e $flow: passed (screenshots in $shots)"
