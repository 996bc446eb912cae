#!/bin/sh
# The toolbar in the real program, used with the mouse: clears the list, adds a force
# of 25 kN, switches the diagram, chooses two decimals, starts and stops the move mode,
# saves the task and closes the window. Checks the saved table, that the captions change
# and come back (as pixels of the buttons), and the exit code.
set -u
. "$(dirname "$0")/common.sh"

pixels="python3 $e2e_dir/x11_pixels.py"
out_dir="$(mktemp -d)"
saved="$out_dir/aufgabe.csv"
trap 'e2e_cleanup; rm -rf "$out_dir"' EXIT

# Icon colours found on no other toolbar icon.
CLEAR=e36b74 GREEN=2e9e5b SWITCH=f6d7d3 DECIMALS=e67e22 SAVE=2f6fad

# A digest of the button around the icon, caption included, with the pointer elsewhere.
button_look() {
    xy=$(toolbar_icon "$@")
    [ -n "$xy" ] || fail "no toolbar icon in colour $1"
    set -- $xy
    xdotool mousemove --window "$window" 500 700
    sleep 0.3
    $pixels hash "$window" $(($1 - 45)) 20 90 62
}

first_row() {
    $pixels hash "$window" 0 100 1010 35
}

start_x
start_program "$1"
wait_window
wait_toolbar $GREEN

# A clear list with one new force, its force typed in.
click_icon $CLEAR
sleep 0.5
empty=$(first_row)
click_icon $GREEN 1
wait_look 1 "$empty" "no new force in the table" first_row
sleep 0.3
xdotool type --delay 50 "25"
xdotool key Return
sleep 0.5

# The switch names the other view.
before=$(button_look $SWITCH)
click_icon $SWITCH
after=$(button_look $SWITCH)
[ "$before" != "$after" ] || fail "the switch kept its caption"

# Two decimals from the drop-down menu: the computed cells are written anew.
row_before=$(first_row)
click_icon $DECIMALS
wait_windows 2 "the decimals menu did not open"
xdotool key Down Down Down Return
wait_windows 1 "the decimals menu stayed open"
wait_look 1 "$row_before" "choosing two decimals changed nothing" first_row

# The move button reads "Stop" while the angles move, and "Bewegen" again when stopped.
idle=$(button_look $GREEN 2)
click_icon $GREEN 2
running=$(button_look $GREEN 2)
[ "$running" != "$idle" ] || fail "the move button kept its caption when started"
sleep 1
click_icon $GREEN 2
stopped=$(button_look $GREEN 2)
[ "$stopped" = "$idle" ] || fail "the move button did not read 'Bewegen' again"

# Saved through the save dialog, confirmed by the message box.
click_icon $SAVE
save_through_dialog "$saved"

[ -f "$saved" ] || fail "nothing saved: $(ls -A "$out_dir")"
[ "$(sed -n 1p "$saved")" = "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY" ] ||
    fail "header: $(sed -n 1p "$saved")"
[ "$(wc -l < "$saved")" -eq 2 ] || fail "saved $(wc -l < "$saved") lines"
row=$(sed -n 2p "$saved")
# The move mode left the new force's whole-number angle with a fraction, within 0 to 360.
echo "$row" | grep -Eq '^25,[0-9]+\.[0-9]+,Unchecked,,$' || fail "saved row '$row'"
angle=$(echo "$row" | cut -d, -f2)
awk -v a="$angle" 'BEGIN { exit !(a >= 0 && a < 360) }' || fail "angle $angle outside 0 to 360"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "toolbar commands ran; saved '$row'; exit code 0"
