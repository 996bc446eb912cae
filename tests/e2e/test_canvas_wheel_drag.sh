#!/bin/sh
# Turns the wheel and drags over the canvas of the real program. The program starts with
# the angle diagram, which wheel and drag leave exactly as it was. The toolbar's switch
# then shows the force polygon: turning the wheel away from the user enlarges it, a drag
# moves it, and switching back shows the angle diagram again; the polygon keeps its zoom
# and pan when it comes back.
set -u
. "$(dirname "$0")/common.sh"

# 30 kN at 0° applied at (1, 2) and 40 kN at 90°: R = 50 kN at 53.13°.
program_with_task "$1" task "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY
30,0,Unchecked,1,2
40,90,Unchecked,,"
forces="30@0 40@90"
SWITCH=f6d7d3  # the switch's icon colour, found on no other toolbar icon
angle_diagram() { python3 "$e2e_dir/check_canvas.py" "$window" 53.13; }
# shellcheck disable=SC2086
polygon() { python3 "$e2e_dir/force_polygon.py" "$1" "$window" $forces; }

start_x
start_program "$program"
wait_window

angle_diagram || fail "the angle diagram is not shown"
python3 "$e2e_dir/canvas_still.py" "$window" || fail "wheel or drag changed the angle diagram"
angle_diagram || fail "the angle diagram is gone"

# The polygon shows as loaded: what the wheel and the drag did over the angle diagram left
# its zoom and pan alone.
click_icon $SWITCH
polygon zoom-pan || fail "the force polygon did not show, zoom or pan as it should"
click_icon $SWITCH
angle_diagram || fail "switching back did not show the angle diagram"
click_icon $SWITCH
polygon kept || fail "the force polygon lost its zoom or pan"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "wheel and drag leave the angle diagram as it is; they zoom and pan the force polygon"
