#!/bin/sh
# Turns the mouse wheel over a force in the real program's table: one notch away from the
# user adds 1, one toward the user takes it away again. The cell is compared, pixel for
# pixel, with another row's force cell that shows the expected number.
set -u
. "$(dirname "$0")/common.sh"

# The program next to a task folder with one task: forces 9, 5 and 10.
dir=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$dir"' EXIT
cp "$1" "$dir/vektrano" || fail "cannot copy the program"
mkdir "$dir/Aufgaben"
printf 'Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY\n9,30,Unchecked,1,2\n5,60,Unchecked,0,0\n10,30,Unchecked,1,2\n' \
    >"$dir/Aufgaben/wheel.csv"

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

expect_same 1 || fail "the table did not show 9 and 10 as different forces"
at=$($cells locate "$window") || fail "no force cell found"
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $at
sleep 0.3
xdotool click 4
expect_same 0 || fail "a notch away from the user did not turn 9 into 10"
xdotool click 5
expect_same 1 || fail "a notch toward the user did not take the 1 away again"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "the wheel over a force adds when turned away from the user"
