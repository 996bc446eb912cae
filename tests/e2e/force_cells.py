#!/usr/bin/env python3
"""Finds the force cells of the force table in a window's pixels.

  force_cells.py locate WINDOW [ROW]  prints "x y", the middle of the force cell of the
                                 row (default the first), in window coordinates
  force_cells.py count WINDOW    prints the number of rows that show a force cell
  force_cells.py same WINDOW A B exits 0 when the force cells of rows A and B show the
                                 same pixels, 1 when they differ

Input cells are pale yellow boxes, RGB(255, 255, 204); the force column holds the
leftmost of them, one box per row."""
import sys

import x11

BOX = bytes((255, 255, 204))
ROW_FILLS = ((234, 242, 248), (255, 255, 255))


def first_box_pixel(row):
    """The column of the row's leftmost box pixel, or -1."""
    at = row.find(BOX)
    while at >= 0 and at % 3:
        at = row.find(BOX, at + 1)
    return at // 3 if at >= 0 else -1


def force_boxes(image):
    """The force cells' boxes, top to bottom, as [left, top, right, bottom]."""
    starts = {}
    for y in range(image.height):
        x = first_box_pixel(image.rows[y])
        if x >= 0:
            starts[y] = x
    if not starts:
        sys.exit("no input cells found")
    left = min(starts.values())
    boxes = []
    for y in sorted(starts):
        if abs(starts[y] - left) > 3:
            continue
        if boxes and y == boxes[-1][3] + 1:
            boxes[-1][3] = y
        else:
            boxes.append([left, y, left, y])
    for box in boxes:
        x, y = box[0], (box[1] + box[3]) // 2
        # The box ends where the row's own stripe or white shows again.
        while x + 1 < image.width and image.pixel(x + 1, y) not in ROW_FILLS:
            x += 1
        box[2] = x
    return boxes


def main():
    command, window = sys.argv[1], int(sys.argv[2])
    image = x11.grab(window)
    boxes = force_boxes(image)
    if command == "count":
        print(len(boxes))
        return
    if command == "locate":
        row = int(sys.argv[3]) if len(sys.argv) > 3 else 0
        if row >= len(boxes):
            sys.exit("no row %d" % row)
        left, top, right, bottom = boxes[row]
        print((left + right) // 2, (top + bottom) // 2)
        return
    a, b = boxes[int(sys.argv[3])], boxes[int(sys.argv[4])]
    width = min(a[2] - a[0], b[2] - b[0])
    height = min(a[3] - a[1], b[3] - b[1])
    for dy in range(height + 1):
        if (image.rows[a[1] + dy][3 * a[0]:3 * (a[0] + width)] !=
                image.rows[b[1] + dy][3 * b[0]:3 * (b[0] + width)]):
            sys.exit(1)


if __name__ == "__main__":
    main()
