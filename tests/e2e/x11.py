"""What the end-to-end scripts read from and send to the X server, through libX11 (and the
XFIXES extension for the cursor) by ctypes.

    with x11.Display() as display:
        image = display.grab(window)          # the window's pixels
        image.pixel(x, y)                     # -> (r, g, b)
        display.geometry(window)              # -> (x, y, width, height)
        display.grab(None, x, y, w, h)        # a rectangle of the screen
        display.cursor()                      # a fingerprint of the pointer's cursor
        display.close_request(window)         # as a window manager's close button

x11.grab(window) opens and closes a connection of its own."""
import ctypes
import ctypes.util
import hashlib

c_display = ctypes.c_void_p
c_xid = ctypes.c_ulong


def load(name, fallback):
    return ctypes.cdll.LoadLibrary(ctypes.util.find_library(name) or fallback)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", c_display),
                ("window", c_xid), ("message_type", c_xid),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


class XFixesCursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort),
                ("yhot", ctypes.c_ushort), ("cursor_serial", ctypes.c_ulong),
                ("pixels", ctypes.POINTER(ctypes.c_ulong))]


lib = load("X11", "libX11.so.6")
lib.XOpenDisplay.restype = c_display
lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
lib.XCloseDisplay.argtypes = [c_display]
lib.XDefaultRootWindow.restype = c_xid
lib.XDefaultRootWindow.argtypes = [c_display]
lib.XGetGeometry.argtypes = [c_display, c_xid, ctypes.POINTER(c_xid)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
lib.XGetImage.restype = ctypes.POINTER(XImage)
lib.XGetImage.argtypes = [c_display, c_xid, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
lib.XFree.argtypes = [ctypes.c_void_p]
lib.XInternAtom.restype = c_xid
lib.XInternAtom.argtypes = [c_display, ctypes.c_char_p, ctypes.c_int]
lib.XSendEvent.argtypes = [c_display, c_xid, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
lib.XFlush.argtypes = [c_display]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2
LSB_FIRST = 0
CLIENT_MESSAGE = 33
CURRENT_TIME = 0


class Image:
    """Pixels read from the server: width, height, and one bytes object of r, g, b
    triples per row."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows

    def pixel(self, x, y):
        row = self.rows[y]
        return row[3 * x], row[3 * x + 1], row[3 * x + 2]

    def digest(self):
        return hashlib.md5(b"".join(self.rows)).hexdigest()


def rgb_rows(image):
    """The XImage's pixels as rows of r, g, b bytes; 24-bit colour in 32-bit pixels."""
    if (image.bits_per_pixel != 32 or image.byte_order != LSB_FIRST or
            (image.red_mask, image.green_mask, image.blue_mask) != (0xFF0000, 0xFF00, 0xFF)):
        raise RuntimeError("unexpected pixel format: %d bits, masks %x %x %x" %
                           (image.bits_per_pixel, image.red_mask, image.green_mask,
                            image.blue_mask))
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    rows = []
    for y in range(image.height):
        line = data[y * image.bytes_per_line:y * image.bytes_per_line + 4 * image.width]
        # Each pixel is blue, green, red, unused.
        rgb = bytearray(3 * image.width)
        rgb[0::3] = line[2::4]
        rgb[1::3] = line[1::4]
        rgb[2::3] = line[0::4]
        rows.append(bytes(rgb))
    return rows


class Display:
    def __init__(self):
        self.handle = lib.XOpenDisplay(None)
        if not self.handle:
            raise RuntimeError("cannot open display")
        self.root = lib.XDefaultRootWindow(self.handle)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self.handle:
            lib.XCloseDisplay(self.handle)
            self.handle = None

    def geometry(self, window):
        """(x, y, width, height) of the window, its place in its parent's coordinates."""
        root = c_xid()
        x, y = ctypes.c_int(), ctypes.c_int()
        w, h, border, depth = (ctypes.c_uint() for _ in range(4))
        if not lib.XGetGeometry(self.handle, window, ctypes.byref(root), ctypes.byref(x),
                                ctypes.byref(y), ctypes.byref(w), ctypes.byref(h),
                                ctypes.byref(border), ctypes.byref(depth)):
            raise RuntimeError("no window %d" % window)
        return x.value, y.value, w.value, h.value

    def grab(self, window=None, x=0, y=0, width=None, height=None):
        """The pixels of a window (None: the whole screen), or of a rectangle of it that
        lies inside it; width and height default to the rest of the window."""
        window = window or self.root
        if width is None or height is None:
            _, _, w, h = self.geometry(window)
            width = w - x if width is None else width
            height = h - y if height is None else height
        pointer = lib.XGetImage(self.handle, window, x, y, width, height, ALL_PLANES,
                                Z_PIXMAP)
        if not pointer:
            raise RuntimeError("XGetImage failed")
        image = pointer.contents
        try:
            return Image(image.width, image.height, rgb_rows(image))
        finally:
            lib.XFree(image.data)
            lib.XFree(pointer)

    def cursor(self):
        """A fingerprint of the pointer's cursor as shown now: size, hot spot and a digest
        of its pixels."""
        xfixes = load("Xfixes", "libXfixes.so.3")
        xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(XFixesCursorImage)
        xfixes.XFixesGetCursorImage.argtypes = [c_display]
        pointer = xfixes.XFixesGetCursorImage(self.handle)
        if not pointer:
            raise RuntimeError("XFixesGetCursorImage failed")
        image = pointer.contents
        pixels = (image.pixels[i] & 0xFFFFFFFF for i in range(image.width * image.height))
        digest = hashlib.sha1(b"".join(p.to_bytes(4, "little") for p in pixels)).hexdigest()
        text = "%dx%d@%d,%d:%s" % (image.width, image.height, image.xhot, image.yhot,
                                   digest[:16])
        lib.XFree(pointer)
        return text

    def close_request(self, window):
        """Sends the window the WM_DELETE_WINDOW message of the WM_PROTOCOLS protocol."""
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = lib.XInternAtom(self.handle, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = lib.XInternAtom(self.handle, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = CURRENT_TIME
        if not lib.XSendEvent(self.handle, window, 0, 0, ctypes.byref(event)):
            raise RuntimeError("XSendEvent failed")
        lib.XFlush(self.handle)


def grab(window, *rectangle):
    with Display() as display:
        return display.grab(window, *rectangle)
