#!/bin/sh
# The toolbar buttons that the toolbar test leaves out, used with the mouse in the real
# program: a force removed after its row was picked by its name, the solution text
# opened in its own window and enlarged with Control and the wheel, a smaller font chosen
# from the drop-down menu, and another task opened through the open dialog. Checks the
# rows, the windows, the text's height, the canvas and the exit code.
set -u
. "$(dirname "$0")/common.sh"

pixels="python3 $e2e_dir/x11_pixels.py"
cells="python3 $e2e_dir/force_cells.py"

# Icon colours found on no other toolbar icon; the font size's icon is the second of
# those that draw in 2c3e50.
REMOVE=c8413a TEXT=b7895a OPEN=f3c55b FONT=2c3e50

# The program next to a task folder with one task of three forces.
program_with_task "$1" three "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY
10,30,Unchecked,1,2
20,120,Unchecked,0,0
30,250,Unchecked,1,2"

# A second task with four forces, to be opened through the dialog.
other="$e2e_tmp/vier.csv"
printf '%s\n' "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY" \
    "5,0,Unchecked,0,0" "6,90,Unchecked,0,0" "7,180,Unchecked,0,0" "8,270,Unchecked,0,0" \
    >"$other"

# Waits up to 20 s until the table shows that many rows.
wait_rows() {
    i=0
    until [ "$($cells count "$window" 2>/dev/null)" = "$1" ]; do
        i=$((i + 1)); [ $i -gt 200 ] && fail "$2 (rows: $($cells count "$window" 2>&1))"
        sleep 0.1
    done
}

start_x
start_program "$program"
wait_window
wait_toolbar $REMOVE
wait_rows 3 "the task's three forces were not shown"

# The second row picked by its name cell, then removed.
second=$($cells locate "$window" 1) || fail "no second row found"
xdotool mousemove --window "$window" 15 "${second#* }" click 1
sleep 0.3
click_icon $REMOVE
wait_rows 2 "removing the picked force left the rows as they were"

# The solution text in its own window: Control and the wheel turned away from the user
# make its lines taller; then it is closed again.
click_icon $TEXT
wait_named "Lösungsansätze"
text_window=$found
i=0
until [ "$($pixels inkheight "$text_window" 8 300)" -gt 0 ]; do
    i=$((i + 1)); [ $i -gt 200 ] && fail "the solution text shows no text"
    sleep 0.1
done
small=$($pixels inkheight "$text_window" 8 300)
xdotool mousemove --window "$text_window" 200 150
sleep 0.3
xdotool keydown ctrl click --repeat 3 --delay 100 4 keyup ctrl
i=0
until [ "$($pixels inkheight "$text_window" 8 300)" -gt "$small" ]; do
    i=$((i + 1)); [ $i -gt 200 ] && fail "Control and the wheel did not enlarge the text ($small px)"
    sleep 0.1
done
python3 "$e2e_dir/close_window.py" "$text_window" || fail "could not close the solution text"
wait_windows 1 "the solution text's window stayed open"

# The smallest font from the font-size menu redraws the diagram's labels.
xdotool mousemove --window "$window" 500 60
sleep 0.3
before=$(canvas_look)
click_icon $FONT 2
wait_windows 2 "the font-size menu did not open"
xdotool key Down Return
wait_windows 1 "the font-size menu stayed open"
wait_look 1 "$before" "choosing a font size left the diagram as it was" canvas_look

# Another task through the open dialog.
click_icon $OPEN
wait_named "Öffnen"
xdotool windowfocus --sync "$found" || fail "could not focus the open dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$other"
xdotool key Return
wait_rows 4 "the opened task's four forces were not shown"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "remove, solution text, font size and open work from the toolbar"
