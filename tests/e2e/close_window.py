#!/usr/bin/env python3
"""close_window.py WINDOW: asks the X window to close, as a window manager's close button
does."""
import sys

import x11

if __name__ == "__main__":
    with x11.Display() as display:
        display.close_request(int(sys.argv[1]))
