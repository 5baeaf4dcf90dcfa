#!/usr/bin/env bash
# Figures of the real program under its own Xvfb:
#   - the time from starting KRIVEL until the splash window is shown (mapped),
#     the median of five starts (goal: under 300 ms);
#   - the resident memory (VmRSS) after ten builds of a task with "Нет" to
#     "Распечатать ?" (goal: under 80 MB), for the beam and for the section.
#
#   measure.sh KRIVEL [SHOTDIR]      (MEASURE_TASKS="beam section" by default)
#
# Exit status 1 when a figure misses its goal.
set -uo pipefail

flow=measure krivel=${1:?krivel executable} shots=${2:-$(mktemp -d)/measure}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$krivel_pid/status"; }

start_xvfb

times=()
for run in 1 2 3 4 5; do
    t0=$(now_ms)
    "$krivel" >"$shots/krivel.log" 2>&1 &
    krivel_pid=$!
    until [ -n "$(visible 'КРИВЕЛЬ')" ]; do
        [ $(($(now_ms) - t0)) -lt 10000 ] || fail "no splash within 10s"
    done
    times+=($(($(now_ms) - t0)))
    kill "$krivel_pid"
    wait "$krivel_pid" 2>/dev/null
    krivel_pid=''
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
echo "start to splash shown: median ${median} ms (runs: $sorted)"
missed=0
[ "$median" -lt 300 ] || { echo "goal missed: the splash takes ${median} ms, not under 300" >&2; missed=1; }

# Ten builds with "Нет" (Escape) to the question; the sheet window stays.
ten_builds() {
    local build=$1 i box
    for i in $(seq 10); do
        $build
        box=$(wait_window 'КРИВЕЛЬ' "$menu") || exit 1
        xdotool windowfocus --sync "$box" key Escape
        wait_gone "$box"
    done
}

for task in ${MEASURE_TASKS:-beam section}; do
    # Each task from a fresh start: the SIGTERM that ended the run before kept
    # its problem, and the start would offer it back.
    rm -rf "$XDG_DATA_HOME"
    start_program
    echo "after the menu: $(rss_mb) MB resident"
    if [ "$task" = beam ]; then
        open_beam
        enter_beam
        ten_builds build_beam
    else
        open_section
        enter_section
        ten_builds build_section
    fi
    shot "after-ten-$task-builds"
    rss=$(rss_mb)
    echo "after ten $task builds: $rss MB resident"
    awk -v r="$rss" 'BEGIN { exit !(r < 80) }' || { echo "goal missed: $rss MB after ten $task builds, not under 80" >&2; missed=1; }
    kill "$krivel_pid"
    wait "$krivel_pid" 2>/dev/null
    krivel_pid=''
done
exit "$missed"
