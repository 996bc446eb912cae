#!/usr/bin/env python3
"""Reads the pixels of an X window.

  x11_pixels.py clusters WINDOW RRGGBB Y0 Y1
      prints "x y" for each group of pixels of exactly that colour between rows Y0 and
      Y1 (groups split where the columns are more than 8 pixels apart), left to right
  x11_pixels.py hash WINDOW X Y W H
      prints a digest of the pixels of the rectangle's part inside the window
  x11_pixels.py inkheight WINDOW X0 X1
      prints how many rows the first run of rows with dark pixels (text) between columns
      X0 and X1 spans, from the top of the window; 0 if there is none
"""
import sys

import x11


def clusters(display, window, colour, y0, y1):
    image = display.grab(window, 0, y0, None, y1 - y0)
    hits = sorted((x, y0 + y) for y in range(image.height) for x in range(image.width)
                  if image.pixel(x, y) == colour)
    groups = []
    for x, y in hits:
        if groups and x - groups[-1][-1][0] <= 8:
            groups[-1].append((x, y))
        else:
            groups.append([(x, y)])
    return [(sum(p[0] for p in group) // len(group), sum(p[1] for p in group) // len(group))
            for group in groups]


def digest(display, window, x, y, w, h):
    # Only the part inside the window can be read.
    _, _, width, height = display.geometry(window)
    x0, y0 = max(x, 0), max(y, 0)
    x1, y1 = min(x + w, width), min(y + h, height)
    if x1 <= x0 or y1 <= y0:
        sys.exit("rectangle outside the window")
    return display.grab(window, x0, y0, x1 - x0, y1 - y0).digest()


def ink_height(display, window, x0, x1):
    image = display.grab(window, x0, 0, x1 - x0, None)
    height = 0
    for y in range(image.height):
        dark = any(max(image.pixel(x, y)) < 100 for x in range(image.width))
        if dark:
            height += 1
        elif height:
            break
    return height


def main():
    command, window = sys.argv[1], int(sys.argv[2])
    with x11.Display() as display:
        if command == "clusters":
            colour = tuple(int(sys.argv[3][i:i + 2], 16) for i in (0, 2, 4))
            for x, y in clusters(display, window, colour, int(sys.argv[4]), int(sys.argv[5])):
                print(x, y)
        elif command == "hash":
            print(digest(display, window, *(int(v) for v in sys.argv[3:7])))
        elif command == "inkheight":
            print(ink_height(display, window, int(sys.argv[3]), int(sys.argv[4])))
        else:
            sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
