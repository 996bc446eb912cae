#!/usr/bin/env python3
"""Reads what the X server shows, for the end-to-end tests.

  x11_probe.py pixel X Y                 the colour at a screen point: "R G B"
  x11_probe.py count X Y W H R G B       how many pixels of a screen rectangle have the colour
  x11_probe.py cursor                    a fingerprint of the pointer's cursor as shown now
  x11_probe.py north-south-cursors       fingerprints of the up-down resize arrow, one per
                                         line: as the cursor theme names it and as the core
                                         cursor font draws it (whichever the program uses)

Cursor fingerprints come from the XFIXES extension; the reference arrows are shown in a
small window of this script's own, which the pointer visits briefly.
"""
import ctypes
import ctypes.util
import hashlib
import sys


def load(name, fallback):
    return ctypes.cdll.LoadLibrary(ctypes.util.find_library(name) or fallback)


x11 = load("X11", "libX11.so.6")
xfixes = load("Xfixes", "libXfixes.so.3")

c_display = ctypes.c_void_p
c_xid = ctypes.c_ulong

x11.XOpenDisplay.restype = c_display
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = c_xid
x11.XDefaultRootWindow.argtypes = [c_display]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [c_display, c_xid, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XCreateFontCursor.restype = c_xid
x11.XCreateFontCursor.argtypes = [c_display, ctypes.c_uint]
x11.XDefineCursor.argtypes = [c_display, c_xid, c_xid]
x11.XWarpPointer.argtypes = [c_display, c_xid, c_xid, ctypes.c_int, ctypes.c_int,
                             ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_int]
x11.XSync.argtypes = [c_display, ctypes.c_int]
x11.XMapRaised.argtypes = [c_display, c_xid]
x11.XDestroyWindow.argtypes = [c_display, c_xid]
x11.XCloseDisplay.argtypes = [c_display]
x11.XQueryPointer.argtypes = [c_display, c_xid] + [ctypes.c_void_p] * 7


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class XSetWindowAttributes(ctypes.Structure):
    _fields_ = [("background_pixmap", c_xid), ("background_pixel", ctypes.c_ulong),
                ("border_pixmap", c_xid), ("border_pixel", ctypes.c_ulong),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("colormap", c_xid), ("cursor", c_xid)]


x11.XCreateWindow.restype = c_xid
x11.XCreateWindow.argtypes = [c_display, c_xid, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_void_p, ctypes.c_ulong,
                              ctypes.POINTER(XSetWindowAttributes)]


class XFixesCursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort),
                ("yhot", ctypes.c_ushort), ("cursor_serial", ctypes.c_ulong),
                ("pixels", ctypes.POINTER(ctypes.c_ulong))]


xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(XFixesCursorImage)
xfixes.XFixesGetCursorImage.argtypes = [c_display]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2
CW_OVERRIDE_REDIRECT = 1 << 9
XC_SB_V_DOUBLE_ARROW = 116
# The names under which cursor themes keep the up-down resize arrow.
THEME_NAMES = [b"size_ver", b"ns-resize", b"sb_v_double_arrow", b"v_double_arrow",
               b"00008160000006810000408080010102", b"row-resize", b"n-resize"]


def shift_of(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift


def grab(display, x, y, width, height):
    """The screen's pixels in the rectangle, as rows of (r, g, b)."""
    root = x11.XDefaultRootWindow(display)
    pointer = x11.XGetImage(display, root, x, y, width, height, ALL_PLANES, Z_PIXMAP)
    if not pointer:
        sys.exit("XGetImage failed")
    image = XImage.from_address(pointer)
    if image.bits_per_pixel != 32:
        sys.exit("unexpected %d bits per pixel" % image.bits_per_pixel)
    masks = [(image.red_mask, shift_of(image.red_mask)),
             (image.green_mask, shift_of(image.green_mask)),
             (image.blue_mask, shift_of(image.blue_mask))]
    rows = []
    for row in range(height):
        line = []
        for col in range(width):
            at = row * image.bytes_per_line + col * 4
            value = int.from_bytes(bytes(image.data[at:at + 4]), "little")
            line.append(tuple((value & m) >> s for m, s in masks))
        rows.append(line)
    x11.XFree(image.data)
    x11.XFree(pointer)
    return rows


def cursor_fingerprint(display):
    pointer = xfixes.XFixesGetCursorImage(display)
    if not pointer:
        sys.exit("XFixesGetCursorImage failed")
    image = pointer.contents
    count = image.width * image.height
    pixels = [image.pixels[i] & 0xFFFFFFFF for i in range(count)]
    digest = hashlib.sha1(b"".join(p.to_bytes(4, "little") for p in pixels)).hexdigest()[:16]
    text = "%dx%d@%d,%d:%s" % (image.width, image.height, image.xhot, image.yhot, digest)
    x11.XFree(pointer)
    return text


def north_south_cursors(display):
    cursors = []
    try:
        xcursor = load("Xcursor", "libXcursor.so.1")
        xcursor.XcursorLibraryLoadCursor.restype = c_xid
        xcursor.XcursorLibraryLoadCursor.argtypes = [c_display, ctypes.c_char_p]
        for name in THEME_NAMES:
            cursor = xcursor.XcursorLibraryLoadCursor(display, name)
            if cursor:
                cursors.append(cursor)
    except OSError:
        pass  # no cursor themes: programs fall back on the cursor font
    cursors.append(x11.XCreateFontCursor(display, XC_SB_V_DOUBLE_ARROW))

    root = x11.XDefaultRootWindow(display)
    where = [ctypes.c_int() for _ in range(4)]
    child, same, mask = c_xid(), c_xid(), ctypes.c_uint()
    x11.XQueryPointer(display, root, ctypes.byref(same), ctypes.byref(child),
                      ctypes.byref(where[0]), ctypes.byref(where[1]), ctypes.byref(where[2]),
                      ctypes.byref(where[3]), ctypes.byref(mask))
    attributes = XSetWindowAttributes()
    attributes.override_redirect = 1
    window = x11.XCreateWindow(display, root, 0, 0, 16, 16, 0, 0, 1, None,
                               CW_OVERRIDE_REDIRECT, ctypes.byref(attributes))
    x11.XMapRaised(display, window)
    x11.XSync(display, 0)
    prints = []
    for cursor in cursors:
        x11.XDefineCursor(display, window, cursor)
        x11.XWarpPointer(display, 0, window, 0, 0, 0, 0, 8, 8)
        x11.XSync(display, 0)
        prints.append(cursor_fingerprint(display))
    x11.XDestroyWindow(display, window)
    x11.XWarpPointer(display, 0, root, 0, 0, 0, 0, where[0].value, where[1].value)
    x11.XSync(display, 0)
    return prints


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open display")
    command, args = sys.argv[1], [int(a) for a in sys.argv[2:]]
    if command == "pixel":
        print("%d %d %d" % grab(display, args[0], args[1], 1, 1)[0][0])
    elif command == "count":
        x, y, width, height, r, g, b = args
        rows = grab(display, x, y, width, height)
        print(sum(line.count((r, g, b)) for line in rows))
    elif command == "cursor":
        print(cursor_fingerprint(display))
    elif command == "north-south-cursors":
        print("\n".join(north_south_cursors(display)))
    else:
        sys.exit("unknown command " + command)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
