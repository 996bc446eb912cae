#!/bin/sh
# Starts the real program and closes it again: nothing may appear on the terminal. The
# program's notices go to its debug log, which is off unless switched on; a start-up
# task of 30 forces makes sure that there are notices (the colour history is reset
# after 25 imported forces).
set -u
. "$(dirname "$0")/common.sh"

program_with_task "$1" dreissig "$(
    echo "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY"
    i=1
    while [ $i -le 30 ]; do
        echo "$((i + 5)),$((i * 11)),Unchecked,$i,1"
        i=$((i + 1))
    done
)"

start_x
unset QT_LOGGING_RULES QT_LOGGING_CONF
start_program "$program"
wait_window
close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
[ -s "$app_output" ] && fail "the program wrote to the terminal: $(head -c 2000 "$app_output")"
echo "started and closed without a word on the terminal"
