#!/usr/bin/env python3
"""Turns the mouse wheel and drags over the canvas of the main window and checks that the
canvas's picture stays as it was: the angle diagram neither zooms nor pans.

canvas_still.py WINDOW: exits 0 when the canvas is unchanged, else prints what changed."""
import subprocess
import sys
import time

from x11 import grab


def canvas_top(image):
    """The canvas fills the window's lower part, below the force table: its lower two
    fifths are canvas whatever the diagram shows."""
    return image.height * 3 // 5


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def main():
    window = int(sys.argv[1])
    before = grab(window)
    top = canvas_top(before)
    x, y = before.width // 3, top + (before.height - top) // 3
    xdotool("mousemove", "--window", window, x, y)
    time.sleep(0.2)
    for button in (4, 4, 5, 4):  # wheel away from the user, and toward
        xdotool("click", button)
        time.sleep(0.05)
    xdotool("mousedown", 1)
    for step in range(1, 6):
        xdotool("mousemove", "--window", window, x + 15 * step, y + 8 * step)
        time.sleep(0.05)
    xdotool("mouseup", 1)
    time.sleep(0.5)
    after = grab(window)
    changed = sum(1 for row in range(top, before.height)
                  for col in range(before.width)
                  if before.pixel(col, row) != after.pixel(col, row))
    if changed:
        print("%d canvas pixels changed after wheel and drag" % changed)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
