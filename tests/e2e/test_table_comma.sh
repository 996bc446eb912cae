#!/bin/sh
# A decimal comma typed into a force cell of the real program: "12,5" typed over the
# force 10 makes it 12.5. The cell is compared, pixel for pixel, with another row's force
# cell that shows 12.5.
set -u
. "$(dirname "$0")/common.sh"

# The program next to a task folder with one task: forces 10, 5 and 12.5.
program_with_task "$1" comma "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY
10,30,Unchecked,1,2
5,60,Unchecked,0,0
12.5,30,Unchecked,1,2"

start_x
start_program "$program"
wait_window

cells="python3 $e2e_dir/force_cells.py"
expect_forces_same 1 || fail "the table did not show 10 and 12.5 as different forces"
at=$($cells locate "$window") || fail "no force cell found"
# The press opens the cell with its text selected; what is typed replaces it.
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $at click 1
sleep 0.3
xdotool type --delay 50 "12,5"
xdotool key Return
expect_forces_same 0 || fail "12,5 typed into a force did not show as 12.5"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "a decimal comma typed into a force counts as its decimal point"
