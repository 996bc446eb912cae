#!/bin/sh
# A task whose force cells hold Arabic, Devanagari, Thai and Chinese text: the fonts lack
# support for some of these scripts, and the toolkit's notes about that go to the debug
# log. The program's terminal stays silent unless the debug log is switched on.
set -u
. "$(dirname "$0")/common.sh"

GREEN=2e9e5b  # the toolbar's add icon
program_with_task "$1" schriften "$(printf '%s\n' "Spalte2,Spalte3,CheckboxStatus,PositionX,PositionY" \
    "مرحبا,30,Unchecked,1,2" "नमस्ते,60,Unchecked,," "สวัสดี,90,Checked,," "你好世界,120,Unchecked,,")"
start_x
unset QT_LOGGING_RULES QT_LOGGING_CONF QT_MESSAGE_PATTERN

# Shown and painted with the debug log switched on: the toolkit's notes appear as lines of
# the debug log, its category "vektrano".
QT_LOGGING_RULES="vektrano.debug=true" QT_MESSAGE_PATTERN="%{category}|%{message}" \
    start_program "$program"
wait_window
i=0
until grep -q "^vektrano|.*OpenType support missing" "$app_output"; do
    i=$((i + 1)); [ $i -gt 200 ] && fail "no note of the toolkit in the debug log: $(head -c 2000 "$app_output")"
    sleep 0.1
done
close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code with the debug log on"

# The same with the debug log off: not a word.
start_program "$program"
wait_window
wait_toolbar $GREEN
sleep 1
close_window
wait_exit
[ "$code" -eq 0 ] || fail "exit code $code"
[ -s "$app_output" ] && fail "the program wrote to the terminal: $(head -c 2000 "$app_output")"
echo "the toolkit's notes on the scripts went to the debug log, the terminal stayed silent"
