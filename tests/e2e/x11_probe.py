#!/usr/bin/env python3
"""Reads what the X server shows, for the end-to-end tests.

  x11_probe.py pixel X Y [X Y ...]       the colour at each screen point: "R G B", a line each
  x11_probe.py count X Y W H R G B       how many pixels of a screen rectangle have the colour
  x11_probe.py cursor                    a fingerprint of the pointer's cursor as shown now
  x11_probe.py north-south-cursors       fingerprints of the up-down resize arrow, one per
                                         line: as the cursor theme names it and as the core
                                         cursor font draws it (whichever the program uses)

The reference arrows are shown in a small window of this script's own, which the pointer
visits briefly.
"""
import ctypes
import sys

import x11
from x11 import c_display, c_xid, lib


class XSetWindowAttributes(ctypes.Structure):
    _fields_ = [("background_pixmap", c_xid), ("background_pixel", ctypes.c_ulong),
                ("border_pixmap", c_xid), ("border_pixel", ctypes.c_ulong),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("colormap", c_xid), ("cursor", c_xid)]


lib.XCreateFontCursor.restype = c_xid
lib.XCreateFontCursor.argtypes = [c_display, ctypes.c_uint]
lib.XDefineCursor.argtypes = [c_display, c_xid, c_xid]
lib.XWarpPointer.argtypes = [c_display, c_xid, c_xid, ctypes.c_int, ctypes.c_int,
                             ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_int]
lib.XSync.argtypes = [c_display, ctypes.c_int]
lib.XMapRaised.argtypes = [c_display, c_xid]
lib.XDestroyWindow.argtypes = [c_display, c_xid]
lib.XQueryPointer.argtypes = [c_display, c_xid] + [ctypes.c_void_p] * 7
lib.XCreateWindow.restype = c_xid
lib.XCreateWindow.argtypes = [c_display, c_xid, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_void_p, ctypes.c_ulong,
                              ctypes.POINTER(XSetWindowAttributes)]

CW_OVERRIDE_REDIRECT = 1 << 9
XC_SB_V_DOUBLE_ARROW = 116
# The names under which cursor themes keep the up-down resize arrow.
THEME_NAMES = [b"size_ver", b"ns-resize", b"sb_v_double_arrow", b"v_double_arrow",
               b"00008160000006810000408080010102", b"row-resize", b"n-resize"]


def north_south_cursors(display):
    handle = display.handle
    cursors = []
    try:
        xcursor = x11.load("Xcursor", "libXcursor.so.1")
        xcursor.XcursorLibraryLoadCursor.restype = c_xid
        xcursor.XcursorLibraryLoadCursor.argtypes = [c_display, ctypes.c_char_p]
        for name in THEME_NAMES:
            cursor = xcursor.XcursorLibraryLoadCursor(handle, name)
            if cursor:
                cursors.append(cursor)
    except OSError:
        pass  # no cursor themes: programs fall back on the cursor font
    cursors.append(lib.XCreateFontCursor(handle, XC_SB_V_DOUBLE_ARROW))

    where = [ctypes.c_int() for _ in range(4)]
    child, same, mask = c_xid(), c_xid(), ctypes.c_uint()
    lib.XQueryPointer(handle, display.root, ctypes.byref(same), ctypes.byref(child),
                      ctypes.byref(where[0]), ctypes.byref(where[1]), ctypes.byref(where[2]),
                      ctypes.byref(where[3]), ctypes.byref(mask))
    attributes = XSetWindowAttributes()
    attributes.override_redirect = 1
    window = lib.XCreateWindow(handle, display.root, 0, 0, 16, 16, 0, 0, 1, None,
                               CW_OVERRIDE_REDIRECT, ctypes.byref(attributes))
    lib.XMapRaised(handle, window)
    lib.XSync(handle, 0)
    prints = []
    for cursor in cursors:
        lib.XDefineCursor(handle, window, cursor)
        lib.XWarpPointer(handle, 0, window, 0, 0, 0, 0, 8, 8)
        lib.XSync(handle, 0)
        prints.append(display.cursor())
    lib.XDestroyWindow(handle, window)
    lib.XWarpPointer(handle, 0, display.root, 0, 0, 0, 0, where[0].value, where[1].value)
    lib.XSync(handle, 0)
    return prints


def main():
    command, args = sys.argv[1], [int(a) for a in sys.argv[2:]]
    with x11.Display() as display:
        if command == "pixel":
            for x, y in zip(args[0::2], args[1::2]):
                print("%d %d %d" % display.grab(None, x, y, 1, 1).pixel(0, 0))
        elif command == "count":
            x, y, width, height, r, g, b = args
            image = display.grab(None, x, y, width, height)
            print(sum(1 for row in range(height) for col in range(width)
                      if image.pixel(col, row) == (r, g, b)))
        elif command == "cursor":
            print(display.cursor())
        elif command == "north-south-cursors":
            print("\n".join(north_south_cursors(display)))
        else:
            sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
