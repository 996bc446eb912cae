#!/bin/sh
# Drags the bar between the force table and the canvas with the mouse in the running
# program: over the bar the pointer is the up-down resize arrow, and after a drag of
# 100 pixels down the bar's lines and grip sit 100 pixels lower, the table's striped rows
# fill the band the canvas gave up, and the canvas below the bar still shows none. After
# the bar was taken to the bottom of a taller window, making the window short again keeps
# the bar in view, where it can be dragged.
set -u
. "$(dirname "$0")/common.sh"
probe() { python3 "$e2e_dir/x11_probe.py" "$@"; }

# A copy of the program next to a task folder with one task of 40 forces, so that the
# table's rows reach its lower edge whatever its height.
program_with_task "$1" vierzig "$(
    echo "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY"
    i=1
    while [ $i -le 40 ]; do
        echo "$((10 + i)),$((i * 9)),Unchecked,1,2"
        i=$((i + 1))
    done
)"

start_x
start_program "$program"
wait_window

# The content area (732 high) ends at the window's lower edge, below menu bar and toolbar.
eval "$(xdotool getwindowgeometry --shell "$window")"
bar=$((Y + HEIGHT - 732 + 288))
left=$X

# The bar's face: light and dark grip rows 3 and 4 at the centre, the long lines on 10, 11.
bar_at() {
    [ "$(probe pixel $((left + 500)) $(($1 + 3)) $((left + 500)) $(($1 + 4)) \
        $((left + 5)) $(($1 + 10)) $((left + 5)) $(($1 + 11)) | tr '\n' /)" = \
        "224 224 224/160 160 160/224 224 224/160 160 160/" ]
}
stripes() { probe count "$left" "$1" 1000 "$2" 234 242 248; }
# Waits up to 30 s until the bar is painted at y $1, failing with $2.
wait_bar() {
    i=0
    until bar_at "$1"; do
        i=$((i + 1)); [ $i -gt 300 ] && fail "$2"
        sleep 0.1
    done
}

wait_bar "$bar" "the bar is not painted at y $bar"
[ "$(stripes $((bar + 20)) 80)" -lt 50 ] || fail "table rows below the bar before the drag"

arrows="$(probe north-south-cursors)"
is_arrow() { echo "$arrows" | grep -qx "$(probe cursor)"; }
xdotool mousemove $((left + 300)) $((bar + 300))
sleep 0.3
is_arrow && fail "the resize arrow shows over the canvas"
xdotool mousemove $((left + 300)) $((bar + 6))
sleep 0.3
is_arrow || fail "no up-down arrow over the bar"

xdotool mousedown 1
for step in 20 40 60 80 100; do
    xdotool mousemove $((left + 300)) $((bar + 6 + step))
    sleep 0.05
done
xdotool mouseup 1

wait_bar $((bar + 100)) "the bar did not follow the pointer down by 100"
bar_at "$bar" && fail "the bar is still painted at its old place"
[ "$(stripes $((bar + 20)) 80)" -gt 1000 ] || fail "the table did not grow into the band"
[ "$(stripes $((bar + 120)) 80)" -lt 50 ] || fail "table rows below the bar after the drag"
is_arrow || fail "no up-down arrow over the moved bar"
xdotool mousemove $((left + 300)) $((bar + 300))
sleep 0.3
is_arrow && fail "the resize arrow stays after leaving the bar"

# Made taller, at the top of the screen, the bar flung below the window stops at its lower
# edge. Made as short as it goes (a content area of 700), the window takes the bar up
# with its lower edge, where the pointer grabs it and drags it up by 200, through a right
# click on the way.
chrome=$((HEIGHT - 732))
xdotool windowmove "$window" "$X" 0
xdotool windowsize "$window" "$WIDTH" $((chrome + 900))
i=0
until eval "$(xdotool getwindowgeometry --shell "$window")" && [ "$Y" -eq 0 ] &&
    [ "$HEIGHT" -eq $((chrome + 900)) ]; do
    i=$((i + 1)); [ $i -gt 100 ] && fail "the window was not made taller"
    sleep 0.1
done
left=$X
bar=$((chrome + 388))
wait_bar "$bar" "the bar is not painted at y $bar in the taller window"
xdotool mousemove $((left + 300)) $((bar + 6)) mousedown 1
sleep 0.05
xdotool mousemove $((left + 300)) 1023
sleep 0.05
xdotool mouseup 1
bar=$((chrome + 900 - 13))
wait_bar "$bar" "the bar did not stop at the window's lower edge"

xdotool windowsize "$window" "$WIDTH" $((chrome + 700))
bar=$((chrome + 700 - 13))
wait_bar "$bar" "the bar is not at the lower edge of the shortened window"
[ "$(stripes "$bar" 13)" -eq 0 ] || fail "the table covers the bar"
xdotool mousemove $((left + 300)) $((bar + 6))
sleep 0.3
is_arrow || fail "no up-down arrow over the bar at the lower edge"
xdotool mousedown 1
for step in 50 100 150 200; do
    xdotool mousemove $((left + 300)) $((bar + 6 - step))
    sleep 0.05
    # A right click halfway leaves the drag going.
    [ $step -eq 100 ] && xdotool click 3 && sleep 0.05
done
xdotool mouseup 1
wait_bar $((bar - 200)) "the bar at the lower edge could not be dragged up"
[ "$(stripes $((bar - 180)) 150)" -lt 50 ] || fail "table rows below the bar dragged up"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "bar dragged down by 100: table grown, canvas shrunk, up-down arrow over the bar;" \
    "after the window was made short the bar is at its lower edge and is dragged up again"
