#!/bin/sh
# Starts the real program in an X server, finds its window by title, closes it like a
# user would and expects the process to end with exit code 0.
set -u
program="$1"
title="Vektrano - Version 16.2.58"

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool"; exit 1; }
done

display=":$(( ($$ % 400) + 100 ))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY="$display"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$(mktemp -d)"

i=0
until xdotool getmouselocation >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "X server did not start"; exit 1; }
    sleep 0.1
done

"$program" >/dev/null 2>&1 &
app=$!

window=""
i=0
while [ -z "$window" ]; do
    i=$((i + 1))
    if [ $i -gt 300 ]; then echo "no window titled '$title'"; kill $app; exit 1; fi
    window=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1)
    [ -z "$window" ] && sleep 0.1
done

shown=$(xdotool getwindowname "$window")
[ "$shown" = "$title" ] || { echo "title was '$shown'"; kill $app; exit 1; }

# Ask the window to close, as the window manager's close button does.
python3 "$(dirname "$0")/close_window.py" "$window" || { echo "could not send the close request"; kill $app; exit 1; }

i=0
while kill -0 $app 2>/dev/null; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "program still running"; kill $app; exit 1; }
    sleep 0.1
done
wait $app
code=$?
[ $code -eq 0 ] || { echo "exit code $code"; exit 1; }
echo "window '$title' opened and closed with exit code 0"
