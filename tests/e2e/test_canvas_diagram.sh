#!/bin/sh
# Starts the real program with a single task in its task folder and reads the canvas's
# pixels: the angle diagram (axes, circle, blue resultant, centre dot) and the results box.
# A force picked in the table with the mouse leaves the others faint in the diagram until
# Escape clears the choice.
set -u
. "$(dirname "$0")/common.sh"

# 30 kN at 0° applied at (1, 2) and 40 kN at 90°: R = 50 kN at 53.13°, r = -1.2 m.
program_with_task "$1" task "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY
30,0,Unchecked,1,2
40,90,Unchecked,,"

start_x
start_program "$program"
wait_window

python3 "$e2e_dir/check_canvas.py" "$window" 53.13 || fail "canvas check failed"

# The pointer away from the table and canvas, so that nothing else changes their look.
xdotool mousemove --window "$window" 500 60
sleep 0.5
whole=$(canvas_look)
first=$(python3 "$e2e_dir/force_cells.py" locate "$window") || fail "no force cell found"
xdotool mousemove --window "$window" 15 "${first#* }" click 1
xdotool mousemove --window "$window" 500 60
wait_look 1 "$whole" "picking the first force left the diagram as it was" canvas_look
xdotool key Escape
wait_look 0 "$whole" "Escape did not bring back the diagram with every force in full colour" canvas_look

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "canvas shows the angle diagram and the results box"
