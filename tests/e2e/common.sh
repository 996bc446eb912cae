# Shared set-up of the end-to-end tests: a private X server and the real program in it.
# Source this file, then call start_x, start_program and wait_window.
#   start_x               starts Xvfb on a free display and exports DISPLAY
#   program_with_task PROG NAME LINES  a copy of the program next to a task folder whose
#                         one task NAME.csv holds LINES; its path in $program
#   start_program PROG [ARGS]  starts the program, its pid in $app, and collects what it
#                         writes to the terminal in the file $app_output, which must stay
#                         empty (a test whose program wrote there fails at its end)
#   $e2e_tmp              a folder of the script's own, removed at the end
#   wait_window           waits for the main window, its id in $window
#   close_window          asks the window to close as a window manager does
#   wait_exit             waits for the program to end, its exit code in $code
#   wait_windows N MESSAGE  waits until the program shows N windows (a menu counts as
#                         one), failing with MESSAGE after 20 s
#   expect_forces_same 0|1  waits up to 20 s until the force cells of the first and third rows look
#                         the same (0) or differ (1); returns 1 if they never do
#   canvas_look           a digest of the canvas's pixels below the results box
#   wait_named NAME       waits up to 30 s for a shown window with exactly that name, its
#                         id in $found
#   wait_look 0|1 BEFORE MESSAGE COMMAND...  waits up to 20 s until what COMMAND prints (a
#                         digest of pixels) is the same as BEFORE (0) or differs (1),
#                         failing with MESSAGE
#   save_through_dialog NAME  types NAME into the shown save dialog ("Speichern unter"),
#                         confirms it and closes the message box that follows
#   toolbar_icon RRGGBB [N]  "x y" of the N-th (default first) toolbar icon drawn in that
#                         colour, from the left, in window coordinates; empty if none
#   click_icon RRGGBB [N] clicks that toolbar icon
#   wait_toolbar RRGGBB   waits up to 30 s until the toolbar shows an icon in that colour
# Everything started here is stopped when the script exits.
title="Vektrano - Version 16.2.58"
e2e_dir="$(cd "$(dirname "$0")" && pwd)"
app=""
xvfb=""
e2e_tmp="$(mktemp -d)"
app_output="$e2e_tmp/output"
export PYTHONDONTWRITEBYTECODE=1  # no caches next to the scripts
# The leak checker of a sanitized build lists its suppressions at exit: its own words, not
# the program's.
if [ -n "${LSAN_OPTIONS:-}" ]; then
    export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
fi

e2e_cleanup() {
    status=$?
    # The program keeps the terminal quiet: anything it wrote fails a test that passed.
    if [ "$status" -eq 0 ] && [ -s "$app_output" ]; then
        echo "the program wrote to the terminal:"
        cat "$app_output"
        status=1
    fi
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$e2e_tmp"
    exit "$status"
}
trap e2e_cleanup EXIT

fail() {
    echo "$*"
    exit 1
}

start_x() {
    for tool in Xvfb xdotool; do
        command -v "$tool" >/dev/null 2>&1 || fail "missing $tool"
    done
    # The server takes the first free display itself and writes its number when it
    # accepts connections: tests running side by side never share one. It never resets
    # when its last client leaves, which would turn away the program starting next.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$e2e_tmp/display" \
        >/dev/null 2>&1 &
    xvfb=$!
    i=0
    until [ -s "$e2e_tmp/display" ]; do
        i=$((i + 1)); [ $i -gt 100 ] && fail "X server did not start"
        kill -0 "$xvfb" 2>/dev/null || fail "X server did not start"
        sleep 0.1
    done
    DISPLAY=":$(cat "$e2e_tmp/display")"
    export DISPLAY
    unset QT_QPA_PLATFORM
    XDG_RUNTIME_DIR="$e2e_tmp/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    xdotool getmouselocation >/dev/null 2>&1 || fail "cannot reach the X server on $DISPLAY"
}

program_with_task() {
    cp "$1" "$e2e_tmp/vektrano" || fail "cannot copy the program"
    mkdir -p "$e2e_tmp/Aufgaben"
    printf '%s\n' "$3" >"$e2e_tmp/Aufgaben/$2.csv"
    program="$e2e_tmp/vektrano"
}

start_program() {
    "$@" >"$app_output" 2>&1 &
    app=$!
}

wait_window() {
    window=""
    i=0
    while [ -z "$window" ]; do
        i=$((i + 1))
        [ $i -gt 900 ] && fail "no window titled '$title'"
        if ! kill -0 "$app" 2>/dev/null; then
            cat "$app_output"
            fail "the program ended before its window came"
        fi
        window=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1)
        [ -z "$window" ] && sleep 0.1
    done
}

toolbar_icon() {
    python3 "$e2e_dir/x11_pixels.py" clusters "$window" "$1" 18 90 | sed -n "${2:-1}p"
}

click_icon() {
    set -- "$1" "${2:-1}" "$(toolbar_icon "$@")"
    [ -n "$3" ] || fail "no toolbar icon in colour $1"
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $3 click 1
}

wait_toolbar() {
    i=0
    until [ -n "$(toolbar_icon "$1")" ]; do
        i=$((i + 1)); [ $i -gt 300 ] && fail "the toolbar was not drawn"
        sleep 0.1
    done
}

close_window() {
    python3 "$e2e_dir/close_window.py" "$window" || fail "could not send the close request"
}

wait_exit() {
    i=0
    while kill -0 "$app" 2>/dev/null; do
        i=$((i + 1)); [ $i -gt 100 ] && fail "program still running"
        sleep 0.1
    done
    wait "$app"
    code=$?
    app=""
}

wait_windows() {
    i=0
    while [ "$(xdotool search --onlyvisible --class vektrano 2>/dev/null | wc -l)" -ne "$1" ]; do
        i=$((i + 1)); [ $i -gt 200 ] && fail "$2"
        sleep 0.1
    done
}

expect_forces_same() {
    i=0
    while true; do
        python3 "$e2e_dir/force_cells.py" same "$window" 0 2
        [ $? -eq "$1" ] && return 0
        i=$((i + 1)); [ $i -gt 200 ] && return 1
        sleep 0.1
    done
}

canvas_look() {
    python3 "$e2e_dir/x11_pixels.py" hash "$window" 0 420 1010 380
}

wait_named() {
    found=""
    i=0
    while [ -z "$found" ]; do
        i=$((i + 1)); [ $i -gt 300 ] && fail "no window named '$1'"
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -z "$found" ] && sleep 0.1
    done
}

wait_look() {
    want=$1 before=$2 message=$3
    shift 3
    i=0
    while true; do
        now=$("$@")
        if [ "$want" -eq 1 ]; then
            [ "$now" != "$before" ] && return 0
        else
            [ "$now" = "$before" ] && return 0
        fi
        i=$((i + 1)); [ $i -gt 200 ] && fail "$message"
        sleep 0.1
    done
}

save_through_dialog() {
    wait_named "Speichern unter"
    # Typed keys go to the window with the input focus: the dialog is given it before
    # typing, so that no key reaches the main window while the dialog is still coming up.
    xdotool windowfocus --sync "$found" || fail "could not focus the save dialog"
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_named "Vektrano"
    xdotool key Return
    i=0
    while xdotool search --onlyvisible --name "^Vektrano\$" >/dev/null 2>&1; do
        i=$((i + 1)); [ $i -gt 200 ] && fail "the message box stayed"
        sleep 0.1
    done
}
