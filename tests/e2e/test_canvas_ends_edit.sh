#!/bin/sh
# A force typed into the real program's table, then a click on the canvas: the click ends
# the edit, and the diagram follows the typed force at once.
set -u
. "$(dirname "$0")/common.sh"

# 30 kN at 0° and 40 kN at 90°; the first becomes 77 kN, which turns the resultant.
program_with_task "$1" task "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY
30,0,Unchecked,1,2
40,90,Unchecked,,"

start_x
start_program "$program"
wait_window

first=$(python3 "$e2e_dir/force_cells.py" locate "$window") || fail "no force cell found"
# shellcheck disable=SC2086
xdotool mousemove --window "$window" $first click 1
sleep 0.5
xdotool type 77
sleep 0.5
typed=$(canvas_look)

xdotool mousemove --window "$window" 900 760 click 1
wait_look 1 "$typed" "a click on the canvas left the diagram as it was" canvas_look

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "a click on the canvas ends the edit of a force and the diagram follows it"
