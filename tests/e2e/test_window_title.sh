#!/bin/sh
# Starts the real program in an X server, finds its window by title, closes it like a
# user would and expects the process to end with exit code 0.
set -u
. "$(dirname "$0")/common.sh"

start_x
start_program "$1"
wait_window

shown=$(xdotool getwindowname "$window")
[ "$shown" = "$title" ] || fail "title was '$shown'"

close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
echo "window '$title' opened and closed with exit code 0"
