#!/bin/sh
# Turns the mouse wheel over a force in the real program's table: one notch away from the
# user adds 1, one toward the user takes it away again. The cell is compared, pixel for
# pixel, with another row's force cell that shows the expected number.
set -u
. "$(dirname "$0")/common.sh"

# The program next to a task folder with one task: forces 9, 5 and 10.
program_with_task "$1" wheel "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY
9,30,Unchecked,1,2
5,60,Unchecked,0,0
10,30,Unchecked,1,2"

start_x
start_program "$program"
wait_window

cells="python3 $e2e_dir/force_cells.py"
expect_forces_same 1 || fail "the table did not show 9 and 10 as different forces"
at=$($cells locate "$window") || fail "no force cell found"
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $at
sleep 0.3
xdotool click 4
expect_forces_same 0 || fail "a notch away from the user did not turn 9 into 10"
xdotool click 5
expect_forces_same 1 || fail "a notch toward the user did not take the 1 away again"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "the wheel over a force adds when turned away from the user"
