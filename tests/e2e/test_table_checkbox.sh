#!/bin/sh
# The reference-angle box of a force, clicked in the real program: the force of 20 kN at
# 150° is then computed at its reference angle of 30°, so its computed cells change, and
# a second click brings them back.
set -u
. "$(dirname "$0")/common.sh"

pixels="python3 $e2e_dir/x11_pixels.py"
cells="python3 $e2e_dir/force_cells.py"

program_with_task "$1" box "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY
20,150,Unchecked,1,2"

# The first row's computed cells, from the reference angle to Fy, as a digest.
computed() {
    $pixels hash "$window" 430 "$((${at#* } - 8))" 420 16
}

start_x
start_program "$program"
wait_window
i=0
until at=$($cells locate "$window" 2>/dev/null); do
    i=$((i + 1)); [ $i -gt 300 ] && fail "the task's force was not shown"
    sleep 0.1
done
# The row picked by its name first, so that its tint is the same in every digest.
xdotool mousemove --window "$window" 15 "${at#* }" click 1
sleep 1
plain=$(computed)

xdotool mousemove --window "$window" 230 "${at#* }" click 1
wait_look 1 "$plain" "checking the box left the computed cells as they were" computed
# Far enough apart not to count as a double click.
sleep 1
xdotool mousemove --window "$window" 230 "${at#* }" click 1
wait_look 0 "$plain" "unchecking the box did not bring the computed cells back" computed

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "the reference-angle box switches the force to its reference angle and back"
