#!/bin/sh
# Turns the wheel and drags over the canvas of the real program. Wheel and drag zoom and
# pan the force polygon only; the program starts with the angle diagram, which must stay
# exactly as it was. (The force polygon's zoom and pan on a shown window are tested with
# real mouse events in test_force_polygon_view.)
set -u
. "$(dirname "$0")/common.sh"

folder="$(mktemp -d)"
cleanup_folder() { rm -rf "$folder"; e2e_cleanup; }
trap cleanup_folder EXIT
cp "$1" "$folder/vektrano" || fail "cannot copy the program"
mkdir "$folder/Aufgaben"
# 30 kN at 0° applied at (1, 2) and 40 kN at 90°: R = 50 kN at 53.13°.
printf 'Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY\n30,0,Unchecked,1,2\n40,90,Unchecked,,\n' \
    >"$folder/Aufgaben/task.csv"

start_x
start_program "$folder/vektrano"
wait_window

python3 "$e2e_dir/check_canvas.py" "$window" 53.13 || fail "the angle diagram is not shown"
python3 "$e2e_dir/canvas_still.py" "$window" || fail "wheel or drag changed the angle diagram"
python3 "$e2e_dir/check_canvas.py" "$window" 53.13 || fail "the angle diagram is gone"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "wheel and drag leave the angle diagram as it is"
