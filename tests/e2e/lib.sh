# Helpers of the end-to-end runs, sourced by e2e.sh and measure.sh: a private
# Xvfb on a free display, screenshots, windows found by their titles, clicks
# at controls' places (read from the windows' control tables, which
# krivel-controls prints), typing, input boxes, the program's end.
# The caller sets `flow` (a name for messages), `krivel` (the executable) and
# `shots` (the screenshot folder) before sourcing; KRIVEL_CONTROLS names the
# krivel-controls executable (the tests set it).

for tool in Xvfb xdotool xdpyinfo import; do
    command -v "$tool" >/dev/null || { echo "e2e: $tool not found (scripts/setup installs it)" >&2; exit 77; }
done

rm -rf "$shots"
mkdir -p "$shots"
# The program's data and settings of this run only (the kept problems, the
# recent files): no run sees another's.
export XDG_DATA_HOME="$shots/data" XDG_CONFIG_HOME="$shots/config"
xvfb_pid='' krivel_pid='' step=0

controls_tool=${KRIVEL_CONTROLS:-$(dirname "$krivel")/tests/e2e/krivel-controls}
[ -x "$controls_tool" ] || { echo "e2e: no krivel-controls at $controls_tool" >&2; exit 1; }
"$controls_tool" >"$shots/controls.txt" || { echo "e2e: krivel-controls failed" >&2; exit 1; }

wm_pid=''
cleanup() {
    [ -n "$krivel_pid" ] && kill "$krivel_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

fail() {
    echo "e2e $flow: FAILED: $*" >&2
    shot failure
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        echo "  shown: $id \"$(xdotool getwindowname "$id" 2>/dev/null)\"" >&2
    done
    echo "screenshots and the program's output: $shots" >&2
    exit 1
}

# ---- display --------------------------------------------------------------

# The X server writes its pid into /tmp/.X<n>-lock, taken atomically: the
# display is ours when that pid is our server's (two tests starting at once
# may both try the same number; the loser moves on to the next).
start_xvfb() {
    local n start owner
    for n in $(seq 100 199); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset >"$shots/xvfb.log" 2>&1 &
        xvfb_pid=$!
        start=$SECONDS
        while kill -0 "$xvfb_pid" 2>/dev/null && [ $((SECONDS - start)) -lt 10 ]; do
            owner=$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)
            if [ -n "$owner" ] && [ "$owner" != "$xvfb_pid" ]; then
                break # another server has this number
            fi
            if [ "$owner" = "$xvfb_pid" ] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.05
        done
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=''
    done
    echo "e2e: no free X display in :100..:199" >&2
    exit 1
}

# A window manager on our display (openbox), for the flows that check where
# windows open as a student's desktop would place them. Exit 77 without it.
start_wm() {
    command -v openbox >/dev/null || { echo "e2e: openbox not found (scripts/setup installs it)" >&2; exit 77; }
    openbox --sm-disable >"$shots/openbox.log" 2>&1 &
    wm_pid=$!
    local start=$SECONDS
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        [ $((SECONDS - start)) -lt 10 ] || fail "openbox did not start"
        sleep 0.1
    done
}

# The client area of window $1 on the screen: "X Y WIDTH HEIGHT" (xwininfo:
# xdotool counts a window manager's frame twice).
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width/ { w = $NF } /^ *Height/ { h = $NF } END { print x, y, w, h }'
}

# Fails unless the windows $1 and $2 share no pixel ($3 names them).
apart() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$(geometry "$1")"
    read -r bx by bw bh <<<"$(geometry "$2")"
    if [ "$ax" -lt $((bx + bw)) ] && [ "$bx" -lt $((ax + aw)) ] &&
        [ "$ay" -lt $((by + bh)) ] && [ "$by" -lt $((ay + ah)) ]; then
        fail "$3 overlap: $ax,$ay ${aw}x$ah and $bx,$by ${bw}x$bh"
    fi
}

# Fails unless window $1 lies within the screen.
on_screen() {
    local x y w h sw sh
    read -r x y w h <<<"$(geometry "$1")"
    read -r sw sh <<<"$(xdotool getdisplaygeometry)"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
        fail "window $1 at $x,$y ${w}x$h is not within the ${sw}x$sh screen"
}

# Keys for the focused window, as a student types them.
keys() {
    xdotool key --delay 80 "$@"
    sleep 0.3
}

shot() {
    step=$((step + 1))
    import -window root "$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")" 2>/dev/null || true
}

# ---- windows --------------------------------------------------------------

# Visible windows whose title is exactly $1 (an extended regular expression).
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }

# Waits for a visible window titled $1 that is not among the ids in $2;
# prints its id.
wait_window() {
    local title=$1 except=${2:-} limit=${3:-15} start=$SECONDS id
    while [ $((SECONDS - start)) -lt "$limit" ]; do
        for id in $(visible "$title"); do
            case " $except " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
        done
        alive || fail "the program ended while waiting for \"$title\""
        sleep 0.1
    done
    fail "no window \"$title\" within ${limit}s"
}

# Waits until window $1 is no longer shown.
wait_gone() {
    local id=$1 start=$SECONDS
    while [ $((SECONDS - start)) -lt 10 ]; do
        visible '.*' | grep -x "$id" >/dev/null || return 0
        sleep 0.1
    done
    fail "window $id still shown after 10s"
}

alive() { kill -0 "$krivel_pid" 2>/dev/null; }

# twips -> pixels at 96 dpi (15 twips a pixel), rounded
px() { echo $(( ($1 * 96 + 720) / 1440 )); }

# Pixels above the client area of a window (its menu bar), by window id.
declare -A bar_of
# The height of window $1 beyond its client area of $2 twips.
bar_height() {
    local h
    h=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p')
    echo $((h - $(px $2)))
}

# The place of control $2 of form $1 (e.g. Form2 Command4) in window twips:
# "LEFT TOP WIDTH HEIGHT", as its window's control table gives it.
place() {
    local p
    p=$(awk -v f="$1" -v n="$2" '$1 == f && $2 == n { print $3, $4, $5, $6; exit }' "$shots/controls.txt")
    [ -n "$p" ] || fail "no control $2 in the table of $1"
    echo "$p"
}

# Clicks the middle of control $3 of form $2 in window $1 (below its menu bar).
click() {
    local id=$1 x y l t w h
    read -r l t w h <<<"$(place "$2" "$3")" || exit 1
    [ -n "$h" ] || exit 1
    x=$(px $((l + w / 2))) y=$(($(px $((t + h / 2))) + ${bar_of[$id]:-0}))
    xdotool windowraise "$id" mousemove --window "$id" "$x" "$y" click 1
    sleep 0.3
}

# Replaces the text of box $3 of form $2 in window $1 by $4.
type_into() {
    click "$1" "$2" "$3"
    xdotool key ctrl+a type --delay 60 "$4"
    sleep 0.3
}

# The program's windows titled "КРИВЕЛЬ" that are not the menu are its
# message and input boxes. Answers the next input box with $1 and Return.
answer() {
    local box x y w h
    box=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
    # Where each input box stood (its centre), for the flows that check it.
    read -r x y w h <<<"$(geometry "$box")"
    echo "$((x + w / 2)) $((y + h / 2))" >>"$shots/box-centres.txt"
    xdotool windowraise "$box" mousemove --window "$box" 20 10 windowfocus --sync "$box"
    sleep 0.2
    xdotool type --delay 60 "$1"
    shot "answer-$1"
    xdotool key Return
    wait_gone "$box"
}

# Waits up to $1 seconds for the program to end; checks its status is 0.
expect_exit_0() {
    local limit=${1:-15} start=$SECONDS rc
    while alive && [ $((SECONDS - start)) -lt "$limit" ]; do sleep 0.1; done
    alive && fail "the program still runs ${limit}s later"
    wait "$krivel_pid"
    rc=$?
    krivel_pid=''
    [ "$rc" -eq 0 ] || fail "exit status $rc, not 0"
    shot ended
}

# ---- the program's places (twips) -----------------------------------------

menu_button() { click "$menu" Form5 "$1"; }
# A task window's title: its caption, then its problem file's name and the
# mark of a change when it has them («… — beam.krivel*»).
DOCUMENT_MARKS='( — .+)?[*]?'
BEAM_TITLE="Расчет на изгиб стат\. опр\. стержня$DOCUMENT_MARKS"
SECTION_TITLE="Внецентренное растяжение - сжатие$DOCUMENT_MARKS"

start_program() {
    "$krivel" >"$shots/krivel.log" 2>&1 &
    krivel_pid=$!
    local splash
    splash=$(wait_window 'КРИВЕЛЬ' '' 10) || exit 1
    shot splash
    # The menu takes the splash's place about a second later.
    local start=$SECONDS
    while visible 'КРИВЕЛЬ' | grep -x "$splash" >/dev/null; do
        [ $((SECONDS - start)) -lt 10 ] || fail "the splash is still shown after 10s"
        sleep 0.1
    done
    menu=$(wait_window 'КРИВЕЛЬ' "$splash" 5) || exit 1
    [ "$(visible 'КРИВЕЛЬ' | wc -l)" -eq 1 ] || fail "more than the menu is shown"
    # Aside, so that the task windows (placed at the corner) never cover it.
    xdotool windowmove --sync "$menu" 820 0
    shot menu
}

open_beam() {
    menu_button izg
    beam=$(wait_window "$BEAM_TITLE") || exit 1
    bar_of[$beam]=$(bar_height "$beam" 6690)
    shot beam-window
}

open_section() {
    menu_button vrs
    section=$(wait_window "$SECTION_TITLE") || exit 1
    bar_of[$section]=$(bar_height "$section" 6675)
    shot section-window
}

# After a build: the sheet in the drawing window captioned $1 as the menu
# set it, then "Распечатать ?" answered Yes (its default button, Return); the
# printout ends the run.
print_and_end() {
    wait_window "$1" >/dev/null || exit 1
    local box
    box=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
    shot sheet-and-question
    touch "$shots/.before-print"
    xdotool windowraise "$box" mousemove --window "$box" 20 10 windowfocus --sync "$box"
    sleep 0.2
    xdotool key Return
    expect_exit_0 30
    [ -n "${CUPS_SERVER:-}" ] || fail "no private printer queue (run under with-cups)"
    "$with_cups" --wait-jobs 1 60 || fail "no completed print job"
    local jobs pdf mean
    jobs=$(lpstat -W completed -o 2>/dev/null | grep -c .)
    [ "$jobs" -eq 1 ] || fail "$jobs completed jobs, not 1"
    # The page that came out of the queue, drawn on: not a blank sheet.
    pdf=$(find "$("$with_cups" --pdf-dir)" -name '*.pdf' -newer "$shots/.before-print" 2>/dev/null | head -n 1)
    [ -n "$pdf" ] || fail "the queue wrote no PDF"
    pdftoppm -r 40 -png -singlefile "$pdf" "$shots/printed-page" || fail "the printed PDF does not render"
    mean=$(convert "$shots/printed-page.png" -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.999) }' || fail "the printed page is blank (mean $mean)"
}

# Form2: a beam of length 10 on hinges at 0 and 10 with one force of 1
# pointing down at 5.
enter_beam() {
    type_into "$beam" Form2 lo 10
    type_into "$beam" Form2 vs 10 # ps stays 0
    type_into "$beam" Form2 ks 1
    click "$beam" Form2 Command1 # "L сил"
    answer 5
    click "$beam" Form2 Command2 # "Величина "
    answer 1
    click "$beam" Form2 Command3 # "Направление": down
    answer 0
}
build_beam() { click "$beam" Form2 Command4; } # "Построить стержень"

# Form6: a rectangle B 2, H 4 with one force of 100 at (1, 1) into the section.
enter_section() {
    click "$section" Form6 Command4 # "Ввести параметры" of "Прямоугольник"
    answer 2                        # B
    answer 4                        # H
    type_into "$section" Form6 ks 1
    click "$section" Form6 Command1 # "Величина F"
    answer 100
    click "$section" Form6 Command2 # "Координаты X, Y"
    answer 1
    answer 1
    click "$section" Form6 Command3 # "Направление": into the section
    answer 1
}
build_section() { click "$section" Form6 Command6; } # "Построить сечение"
