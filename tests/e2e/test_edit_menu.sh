#!/bin/sh
# The Edit menu on a force cell in the real program: the cell's editor holds 10 with its
# last digit selected, and Delete, chosen from the menu opened with the mouse, leaves 1.
# The cell is compared, pixel for pixel, with another row's force cell that shows 1.
set -u
. "$(dirname "$0")/common.sh"

# The program next to a task folder with one task: forces 10, 5 and 1.
program_with_task "$1" edit "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY
10,30,Unchecked,1,2
5,60,Unchecked,0,0
1,30,Unchecked,1,2"

start_x
start_program "$program"
wait_window

cells="python3 $e2e_dir/force_cells.py"
expect_forces_same 1 || fail "the table did not show 10 and 1 as different forces"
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
expect_forces_same 0 || fail "Delete from the Edit menu did not turn 10 into 1"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "the Edit menu's Delete removes the selected digits of a force"
