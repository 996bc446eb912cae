#!/usr/bin/env python3
"""Checks the canvas of the main window for the angle diagram of a task whose resultant
points at `angle` degrees, and for the results box at the canvas's top left.

check_canvas.py WINDOW ANGLE: exits 0 when every check holds, else prints what failed.
Retries for a few seconds while the window is still being painted."""
import math
import sys
import time

from x11 import grab


def is_grey(p, level, tolerance):
    return max(p) - min(p) <= 4 and abs(p[0] - level) <= tolerance


def near(image, x, y, test, reach=2):
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            px, py = int(round(x)) + dx, int(round(y)) + dy
            if 0 <= px < image.width and 0 <= py < image.height and test(image.pixel(px, py)):
                return True
    return False


def check(image, angle):
    width, height = image.width, image.height
    # The horizontal axis: the grey row that crosses most of the lower part of the window.
    def axis_count(y):
        return sum(1 for x in range(width) if is_grey(image.pixel(x, y), 128, 6))
    cy = max(range(height // 3, height), key=axis_count)
    if axis_count(cy) < width // 2:
        return "no horizontal axis"
    canvas_height = 2 * (height - cy)
    top = height - canvas_height
    def column_count(x):
        return sum(1 for y in range(top, height) if is_grey(image.pixel(x, y), 128, 6))
    cx = max(range(width), key=column_count)
    if abs(cx - width / 2) > 2:
        return "vertical axis at x %d, not in the middle of %d" % (cx, width)
    radius = 0.4 * min(width, canvas_height)

    # The circle, light grey, away from the forces and the resultant's line.
    for a in (20, 160, 200, 300, 340):
        t = math.radians(a)
        x, y = cx + radius * math.cos(t), cy - radius * math.sin(t)
        if not near(image, x, y, lambda p: is_grey(p, 170, 20)):
            return "no light grey circle at %d°: %s" % (a, image.pixel(int(x), int(y)))

    # The resultant, blue, half way out along its direction.
    t = math.radians(angle)
    x, y = cx + radius * 0.5 * math.cos(t), cy - radius * 0.5 * math.sin(t)
    if not near(image, x, y, lambda p: p[2] > 200 and p[0] < 90 and p[1] < 90):
        return "no blue resultant at %.0f°: %s" % (angle, image.pixel(int(x), int(y)))

    # The centre dot.
    if not near(image, cx, cy, lambda p: max(p) < 60, 1):
        return "no centre dot"

    # The results box: grey text in the label column of its first line.
    grey = sum(1 for y in range(top + 3, top + 17) for x in range(5, 120)
               if is_grey(image.pixel(x, y), 128, 40))
    if grey < 20:
        return "no results box text at the top left (%d grey pixels)" % grey
    # and the value column beside it.
    grey = sum(1 for y in range(top + 3, top + 17) for x in range(155, 230)
               if is_grey(image.pixel(x, y), 128, 40))
    if grey < 20:
        return "no results box values (%d grey pixels)" % grey

    # A white background with at most the faint watermark on it.
    corner = image.pixel(width - 3, height - 3)
    if min(corner) < 220:
        return "the bottom right corner is not white: %s" % (corner,)
    return None


def main():
    window, angle = int(sys.argv[1]), float(sys.argv[2])
    problem = "not checked"
    deadline = time.time() + 10
    while time.time() < deadline:
        problem = check(grab(window), angle)
        if problem is None:
            return 0
        time.sleep(0.2)
    print(problem)
    return 1


if __name__ == "__main__":
    sys.exit(main())
