#!/usr/bin/env python3
"""Reads the pixels of an X window through libX11.

  x11_pixels.py clusters WINDOW RRGGBB Y0 Y1
      prints "x y" for each group of pixels of exactly that colour between rows Y0 and
      Y1 (groups split where the columns are more than 8 pixels apart), left to right
  x11_pixels.py hash WINDOW X Y W H
      prints a digest of the pixels of the rectangle's part inside the window
"""
import ctypes
import ctypes.util
import hashlib
import sys

x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("pad", ctypes.c_long * 40)]


x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                     ctypes.POINTER(XWindowAttributes)]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


def grab(display, window, x, y, w, h):
    """Rows of (r, g, b) for the rectangle."""
    image = x11.XGetImage(display, window, x, y, w, h, ALL_PLANES, Z_PIXMAP)
    if not image:
        sys.exit("XGetImage failed")
    img = image.contents
    if img.bits_per_pixel != 32:
        sys.exit("unexpected pixel format")
    raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
    rows = []
    for row in range(img.height):
        line = raw[row * img.bytes_per_line:row * img.bytes_per_line + 4 * img.width]
        rows.append([(line[i + 2], line[i + 1], line[i]) for i in range(0, len(line), 4)])
    return rows


def main():
    command, window = sys.argv[1], int(sys.argv[2])
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open display")
    attributes = XWindowAttributes()
    x11.XGetWindowAttributes(display, window, ctypes.byref(attributes))
    if command == "clusters":
        colour = tuple(int(sys.argv[3][i:i + 2], 16) for i in (0, 2, 4))
        y0, y1 = int(sys.argv[4]), int(sys.argv[5])
        rows = grab(display, window, 0, y0, attributes.width, y1 - y0)
        hits = sorted((x, y0 + y) for y, row in enumerate(rows)
                      for x, pixel in enumerate(row) if pixel == colour)
        groups = []
        for x, y in hits:
            if groups and x - groups[-1][-1][0] <= 8:
                groups[-1].append((x, y))
            else:
                groups.append([(x, y)])
        for group in groups:
            print(sum(p[0] for p in group) // len(group), sum(p[1] for p in group) // len(group))
    elif command == "hash":
        x, y, w, h = (int(v) for v in sys.argv[3:7])
        # Only the part inside the window can be read.
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + w, attributes.width), min(y + h, attributes.height)
        if x1 <= x0 or y1 <= y0:
            sys.exit("rectangle outside the window")
        rows = grab(display, window, x0, y0, x1 - x0, y1 - y0)
        print(hashlib.md5(repr(rows).encode()).hexdigest())
    else:
        sys.exit("unknown command " + command)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
