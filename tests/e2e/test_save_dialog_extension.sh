#!/bin/sh
# The save dialog of the real program: it starts in the task folder, and a name typed
# without an extension is saved with ".csv" added.
set -u
. "$(dirname "$0")/common.sh"

SAVE=2f6fad  # the toolbar's save icon
# The dialog's own settings go to a folder of the test's.
export XDG_CONFIG_HOME="$e2e_tmp/config"

program_with_task "$1" start "$(printf '%s\n' "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY" \
    "12,30,Unchecked,1,2" "20,45,Checked,," )"
start_x
start_program "$program"
wait_window
wait_toolbar $SAVE

click_icon $SAVE
save_through_dialog t2

saved="$e2e_tmp/Aufgaben/t2.csv"
[ -f "$saved" ] || fail "no t2.csv in the task folder: $(ls -A "$e2e_tmp/Aufgaben")"
[ "$(cat "$saved")" = "$(cat "$e2e_tmp/Aufgaben/start.csv")" ] ||
    fail "saved: $(head -c 500 "$saved")"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "'t2' typed in the save dialog was saved as Aufgaben/t2.csv"
