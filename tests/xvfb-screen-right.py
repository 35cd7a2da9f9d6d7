#!/usr/bin/env python3
"""xvfb-screen-right.py W H: on a fresh Xvfb whose root is 2W x H, puts its
only monitor (W x H) on the right half, so a window's screen starts at x W,
as on a desktop whose primary screen is on the right of another.

Xvfb has one RandR output and Qt 5 takes its screens from RandR outputs, so
the output's CRTC is moved rather than a second monitor made. Debian ships
no Xrandr headers or xrandr tool by default: libXrandr is called through
ctypes."""
import ctypes
import sys
from ctypes import POINTER, Structure, c_char_p, c_int, c_uint, c_ulong, c_void_p


class ModeInfo(Structure):
    _fields_ = [("id", c_ulong), ("width", c_uint), ("height", c_uint), ("dotClock", c_ulong),
                ("hSyncStart", c_uint), ("hSyncEnd", c_uint), ("hTotal", c_uint), ("hSkew", c_uint),
                ("vSyncStart", c_uint), ("vSyncEnd", c_uint), ("vTotal", c_uint),
                ("name", c_char_p), ("nameLength", c_uint), ("modeFlags", c_ulong)]


class Resources(Structure):
    _fields_ = [("timestamp", c_ulong), ("configTimestamp", c_ulong),
                ("ncrtc", c_int), ("crtcs", POINTER(c_ulong)),
                ("noutput", c_int), ("outputs", POINTER(c_ulong)),
                ("nmode", c_int), ("modes", POINTER(ModeInfo))]


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    x11 = ctypes.CDLL("libX11.so.6")
    xrr = ctypes.CDLL("libXrandr.so.2")
    x11.XOpenDisplay.restype = c_void_p
    x11.XOpenDisplay.argtypes = [c_char_p]
    x11.XDefaultRootWindow.restype = c_ulong
    x11.XDefaultRootWindow.argtypes = [c_void_p]
    x11.XSync.argtypes = [c_void_p, c_int]
    xrr.XRRGetScreenResourcesCurrent.restype = POINTER(Resources)
    xrr.XRRGetScreenResourcesCurrent.argtypes = [c_void_p, c_ulong]
    xrr.XRRCreateMode.restype = c_ulong
    xrr.XRRCreateMode.argtypes = [c_void_p, c_ulong, POINTER(ModeInfo)]
    xrr.XRRAddOutputMode.argtypes = [c_void_p, c_ulong, c_ulong]
    xrr.XRRSetCrtcConfig.argtypes = [c_void_p, POINTER(Resources), c_ulong, c_ulong, c_int, c_int,
                                     c_ulong, c_int, POINTER(c_ulong), c_int]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("xvfb-screen-right: cannot open the display")
    root = x11.XDefaultRootWindow(display)
    res = xrr.XRRGetScreenResourcesCurrent(display, root)
    if not res or res.contents.ncrtc < 1 or res.contents.noutput < 1:
        sys.exit("xvfb-screen-right: the server has no RandR output")
    r = res.contents
    name = b"%dx%d" % (width, height)
    mode = ModeInfo(0, width, height, 60 * (width + 160) * (height + 23), width + 48, width + 80, width + 160, 0,
                    height + 3, height + 9, height + 23, name, len(name), 0)
    mode_id = xrr.XRRCreateMode(display, root, ctypes.byref(mode))
    xrr.XRRAddOutputMode(display, r.outputs[0], mode_id)
    x11.XSync(display, 0)
    outputs = (c_ulong * 1)(r.outputs[0])
    # RR_Rotate_0 is 1; CurrentTime is 0.
    status = xrr.XRRSetCrtcConfig(display, res, r.crtcs[0], 0, width, 0, mode_id, 1, outputs, 1)
    x11.XSync(display, 0)
    if status != 0:
        sys.exit("xvfb-screen-right: the monitor could not be moved (status %d)" % status)


if __name__ == "__main__":
    main()
