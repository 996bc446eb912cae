#!/usr/bin/env python3
"""Checks the force polygon on the canvas of the main window, and that the wheel and a drag
over the canvas zoom and pan it.

  force_polygon.py zoom-pan WINDOW F@A ...  checks the polygon as the program starts, then
                                            turns the wheel away from the user and drags,
                                            checking the picture after each
  force_polygon.py kept WINDOW F@A ...      checks the polygon as zoom-pan left it

F@A are the table's forces in kN and degrees, top row first; no row is selected. Exits 0
when every check holds, else prints what failed. Each check is retried for a few seconds
while the canvas is still being painted.

Where the polygon must be is worked out as the program lays it out: the largest force is
Min(width, height) x zoom pixels long, the others in proportion, laid tip to tail from the
axis point and centred on the canvas; the pan offset is counted three times, so the figure
moves by 1 to 1.5 times a drag. The checks look for the grey axes through the axis point,
the first force in red from it, and the blue resultant from it to the end of the chain
(the only blue on the canvas: labels are darker shades of the row colours)."""
import math
import subprocess
import sys
import time

import x11

# The canvas fills the window's width and the lower 434 rows of its content area.
CANVAS_HEIGHT = 434
PI = 3.14159265
START = (0.5, 0.0, 0.0)  # zoom and pan offset after loading a task
NOTCHES = 3  # each turn away from the user adds 0.05 to the zoom
DRAG = (40, 30)
TOLERANCE = 3  # pixels, for line ends drawn with anti-aliasing and a square cap


def is_blue(p):
    return p[2] > 200 and p[0] < 90 and p[1] < 90


def is_red(p):
    return p[0] > 200 and p[0] - max(p[1], p[2]) > 120


def is_axis_grey(p):
    # Grey 128, lighter where a line between two pixel rows is spread over both.
    return max(p) - min(p) <= 6 and 100 <= p[0] <= 200


LOW_RED = bytes(1 if v < 90 else 0 for v in range(256))


class Canvas:
    def __init__(self, image):
        self.image = image
        self.top = image.height - CANVAS_HEIGHT
        self.width, self.height = image.width, CANVAS_HEIGHT

    def pixel(self, x, y):
        return self.image.pixel(x, self.top + y)

    def near(self, x, y, test, reach=2):
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                px, py = int(round(x)) + dx, int(round(y)) + dy
                if 0 <= px < self.width and 0 <= py < self.height and test(self.pixel(px, py)):
                    return True
        return False

    def blue_box(self):
        """(left, top, right, bottom) of the blue pixels, or None."""
        box = None
        for y in range(self.height):
            row = self.image.rows[self.top + y]
            dark = row[0::3].translate(LOW_RED)  # blue has little red: look there only
            x = dark.find(1)
            while x >= 0:
                if is_blue(self.pixel(x, y)):
                    box = (x, y, x, y) if box is None else (min(box[0], x), min(box[1], y),
                                                            max(box[2], x), max(box[3], y))
                x = dark.find(1, x + 1)
        return box


def expected(forces, width, height, zoom, ox, oy):
    """The points of the chain: the axis point, then the tip of each force in turn; the
    last is the resultant's tip."""
    reference = min(width, height) * zoom
    largest = max((f for f, _ in forces if f > 0), default=0) or 1
    scale = 6 / largest
    vectors = []
    for force, angle in forces:
        t = angle * (PI / 180)
        length = force * scale * reference / 6
        vectors.append((math.cos(t) * length, -length * math.sin(t)))
    # The extent is measured with the pan offset added to every end point.
    x = y = low_x = high_x = low_y = high_y = 0
    for vx, vy in vectors:
        x, y = x + vx, y + vy
        low_x, high_x = min(low_x, x + ox), max(high_x, x + ox)
        low_y, high_y = min(low_y, y + oy), max(high_y, y + oy)
    axis_x = ox + width * 0.5 - ((high_x - low_x) * 0.5 + low_x) + ox
    axis_y = oy + height * 0.5 - ((high_y - low_y) * 0.5 + low_y) + oy
    points = [(axis_x, axis_y)]
    for vx, vy in vectors:
        points.append((points[-1][0] + vx, points[-1][1] + vy))
    return points


def check(canvas, forces, state):
    points = expected(forces, canvas.width, canvas.height, *state)
    (ax, ay), (tx, ty) = points[0], points[-1]
    where = "(zoom %.2f, pan %g, %g)" % state
    if sum(1 for x in range(canvas.width) if canvas.near(x, ay, is_axis_grey, 1)) < \
            canvas.width // 2:
        return "no grey horizontal axis at y %.0f %s" % (ay, where)
    if sum(1 for y in range(canvas.height) if canvas.near(ax, y, is_axis_grey, 1)) < \
            canvas.height // 2:
        return "no grey vertical axis at x %.0f %s" % (ax, where)
    # The first force is red; its start dot lies under the foot dots of the others.
    x, y = (points[0][0] + points[1][0]) / 2, (points[0][1] + points[1][1]) / 2
    if not canvas.near(x, y, is_red):
        return "no red first force through (%.0f, %.0f) %s" % (x, y, where)
    box = canvas.blue_box()
    want = (min(ax, tx), min(ay, ty), max(ax, tx), max(ay, ty))
    if box is None or any(abs(b - w) > TOLERANCE for b, w in zip(box, want)):
        return "blue resultant spans %s, not (%.0f, %.0f, %.0f, %.0f) %s" % ((box,) + want +
                                                                              (where,))
    return None


def wait_for(window, forces, state, when):
    """The canvas once it shows the polygon of that zoom and pan; exits when it does not."""
    problem = "not checked"
    deadline = time.time() + 10
    while time.time() < deadline:
        canvas = Canvas(x11.grab(window))
        problem = check(canvas, forces, state)
        if problem is None:
            return canvas
        time.sleep(0.2)
    sys.exit("%s: %s" % (when, problem))


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def size(box):
    return box[2] - box[0], box[3] - box[1]


def zoom_pan(window, forces):
    zoom, ox, oy = START
    canvas = wait_for(window, forces, (zoom, ox, oy), "when shown first")
    before = canvas.blue_box()

    # Over the canvas, away from the figure.
    x, y = 80, canvas.top + 60
    xdotool("mousemove", "--window", window, x, y)
    time.sleep(0.2)
    for _ in range(NOTCHES):
        xdotool("click", 4)  # away from the user
        zoom += 0.05
    grown = wait_for(window, forces, (zoom, ox, oy),
                     "after %d turns of the wheel away from the user" % NOTCHES).blue_box()
    if not all(g > b * 1.2 for g, b in zip(size(grown), size(before))):
        sys.exit("the wheel did not enlarge the resultant: %s, then %s" % (before, grown))

    xdotool("mousedown", 1)
    for step in range(1, 6):
        xdotool("mousemove", "--window", window, x + DRAG[0] * step // 5,
                y + DRAG[1] * step // 5)
        time.sleep(0.05)
    xdotool("mouseup", 1)
    ox, oy = ox + DRAG[0], oy + DRAG[1]
    moved = wait_for(window, forces, (zoom, ox, oy), "after a drag by %d, %d" % DRAG).blue_box()
    for axis in (0, 1):
        shift = moved[axis] - grown[axis]
        if not DRAG[axis] - 2 <= shift <= 1.5 * DRAG[axis] + 2:
            sys.exit("a drag by %s moved the resultant from %s to %s" % (DRAG, grown, moved))


def main():
    command, window = sys.argv[1], int(sys.argv[2])
    forces = [tuple(float(v) for v in arg.split("@")) for arg in sys.argv[3:]]
    if command == "zoom-pan":
        zoom_pan(window, forces)
    elif command == "kept":
        zoom, ox, oy = START
        wait_for(window, forces, (zoom + NOTCHES * 0.05, ox + DRAG[0], oy + DRAG[1]),
                 "when shown again")
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
