#!/usr/bin/env python3
"""Finds the force cells of the force table in a window's pixels, read with XGetImage.

  force_cells.py locate WINDOW   prints "x y", the middle of the first row's force cell,
                                 in window coordinates
  force_cells.py same WINDOW A B exits 0 when the force cells of rows A and B show the
                                 same pixels, 1 when they differ

Input cells are pale yellow boxes, RGB(255, 255, 204); the force column holds the
leftmost of them, one box per row."""
import ctypes
import ctypes.util
import sys

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

ZPIXMAP = 2
BOX = (255, 255, 204)
ROW_FILLS = ((234, 242, 248), (255, 255, 255))


def capture(window):
    """The window's pixels as rows of (r, g, b) tuples."""
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open display")
    root = ctypes.c_ulong()
    x, y = ctypes.c_int(), ctypes.c_int()
    w, h, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    x11.XGetGeometry(display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                     ctypes.byref(w), ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth))
    image = x11.XGetImage(display, window, 0, 0, w.value, h.value, 0xFFFFFFFF, ZPIXMAP)
    if not image:
        sys.exit("XGetImage failed")
    img = image.contents
    if img.bits_per_pixel != 32:
        sys.exit("unexpected pixel format: %d bits" % img.bits_per_pixel)
    raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
    rows = []
    for yy in range(img.height):
        line = raw[yy * img.bytes_per_line:yy * img.bytes_per_line + 4 * img.width]
        rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, len(line), 4)])
    x11.XCloseDisplay(display)
    return rows


def force_boxes(rows):
    """The force cells' boxes, top to bottom, as (left, top, right, bottom)."""
    starts = {}
    for y, line in enumerate(rows):
        for x, pixel in enumerate(line):
            if pixel == BOX:
                starts[y] = x
                break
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
        x = box[0]
        line = rows[(box[1] + box[3]) // 2]
        # The box ends where the row's own stripe or white shows again.
        while x + 1 < len(line) and line[x + 1] not in ROW_FILLS:
            x += 1
        box[2] = x
    return boxes


def main():
    command, window = sys.argv[1], int(sys.argv[2])
    rows = capture(window)
    boxes = force_boxes(rows)
    if command == "locate":
        left, top, right, bottom = boxes[0]
        print((left + right) // 2, (top + bottom) // 2)
        return
    a, b = boxes[int(sys.argv[3])], boxes[int(sys.argv[4])]
    width = min(a[2] - a[0], b[2] - b[0])
    height = min(a[3] - a[1], b[3] - b[1])
    for dy in range(height + 1):
        if rows[a[1] + dy][a[0]:a[0] + width] != rows[b[1] + dy][b[0]:b[0] + width]:
            sys.exit(1)


if __name__ == "__main__":
    main()
