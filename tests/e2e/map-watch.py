#!/usr/bin/env python3
"""Waits for a top-level window whose name matches a pattern to be mapped.

Reads the X server's map events instead of polling, so a dialog that shows
for a few milliseconds on a busy machine is still seen. Exit 0 when seen
(and the file named by the third argument is made), 1 at the time limit.
FLAG-FILE.ready is made once the watch has begun.
Usage: map-watch.py PATTERN SECONDS FLAG-FILE
"""
import ctypes
import ctypes.util
import re
import select
import sys
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


def main():
    pattern, seconds, flag = re.compile(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    # A window gone before its name is read raises BadWindow: not fatal here.
    handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
    ignore = handler_type(lambda display, error: 0)
    x.XSetErrorHandler(ignore)

    display = x.XOpenDisplay(None)
    if not display:
        return 1
    x.XSelectInput(display, x.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
    x.XFlush(display)
    open(flag + ".ready", "w").close()
    fd = x.XConnectionNumber(display)
    end = time.monotonic() + seconds
    event = XEvent()
    while time.monotonic() < end:
        if not x.XPending(display):
            select.select([fd], [], [], max(0.0, min(0.5, end - time.monotonic())))
            continue
        x.XNextEvent(display, ctypes.byref(event))
        if event.type != MAP_NOTIFY:
            continue
        name = ctypes.c_char_p()
        if x.XFetchName(display, event.xmap.window, ctypes.byref(name)) and name.value is not None:
            if pattern.search(name.value.decode("utf-8", "replace")):
                open(flag, "w").close()
                return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
