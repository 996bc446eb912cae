#!/bin/sh
# The Edit menu on a force cell in the real program: the cell's editor holds 10 with its
# last digit selected, and Delete, chosen from the menu opened with the mouse, leaves 1.
# The cell is compared, pixel for pixel, with another row's force cell that shows 1.
set -u
. "$(dirname "$0")/common.sh"

# The program next to a task folder with one task: forces 10, 5 and 1.
dir=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$dir"' EXIT
cp "$1" "$dir/vektrano" || fail "cannot copy the program"
mkdir "$dir/Aufgaben"
printf 'Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY\n10,30,Unchecked,1,2\n5,60,Unchecked,0,0\n1,30,Unchecked,1,2\n' \
    >"$dir/Aufgaben/edit.csv"

start_x
start_program "$dir/vektrano"
wait_window

cells="python3 $e2e_dir/force_cells.py"
# Waits until the forces of rows 0 and 2 look the same (want 0) or differ (want 1).
expect_same() {
    i=0
    while true; do
        $cells same "$window" 0 2
        [ $? -eq "$1" ] && return 0
        i=$((i + 1)); [ $i -gt 200 ] && return 1
        sleep 0.1
    done
}

# Waits up to 20 s until the program shows that many windows (a menu counts as one).
wait_windows() {
    i=0
    while [ "$(xdotool search --onlyvisible --class vektrano 2>/dev/null | wc -l)" -ne "$1" ]; do
        i=$((i + 1)); [ $i -gt 200 ] && fail "$2"
        sleep 0.1
    done
}

expect_same 1 || fail "the table did not show 10 and 1 as different forces"
at=$($cells locate "$window") || fail "no force cell found"
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $at click 1
sleep 0.3
xdotool key End shift+Left
# The menu bar's second title, Edit, then its item Delete by its mnemonic.
xdotool mousemove --window "$window" 50 10 click 1
wait_windows 2 "the Edit menu did not open"
xdotool key d
wait_windows 1 "the Edit menu stayed open"
xdotool key Return
expect_same 0 || fail "Delete from the Edit menu did not turn 10 into 1"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "the Edit menu's Delete removes the selected digits of a force"
