# SPDX-License-Identifier: MIT
"""Screenshots of part of an X server at 60 a second, taken by a thread
through Xlib's XGetImage: ImageMagick's import takes a tenth of a second a
shot, too slow to see what a user sees between two frames."""

import ctypes
import ctypes.util
import os
import threading
import time

import numpy

ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


_xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XDefaultRootWindow.restype = ctypes.c_ulong
_xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_xlib.XGetImage.restype = ctypes.POINTER(_XImage)
_xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_xlib.XFree.argtypes = [ctypes.c_void_p]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]


class Recorder:
    """Shots of rect (x, y, width, height) of the server's screen, each an
    RGB array with its time, from start() to stop()."""

    def __init__(self, server, rect, rate=60):
        self.server, self.rect, self.period = server, rect, 1.0 / rate
        self.shots = []
        self._stop = threading.Event()
        self._thread = None

    def _grab(self, display, root):
        x, y, width, height = self.rect
        image = _xlib.XGetImage(display, root, x, y, width, height, ALL_PLANES, ZPIXMAP)
        if not image:
            return None
        img = image.contents
        raw = numpy.ctypeslib.as_array(img.data, shape=(img.height * img.bytes_per_line,)).copy()
        rows = raw.reshape(img.height, img.bytes_per_line)[:, :img.width * 4].reshape(img.height, img.width, 4)
        # 24-bit TrueColor in 32-bit pixels, little-endian: blue, green, red.
        rgb = rows[:, :, 2::-1].copy()
        # What XDestroyImage, a macro, does for an image of XGetImage.
        _xlib.XFree(img.data)
        _xlib.XFree(image)
        return rgb

    def _run(self, display_name):
        display = _xlib.XOpenDisplay(display_name.encode())
        if not display:
            raise RuntimeError(f"cannot open display {display_name}")
        root = _xlib.XDefaultRootWindow(display)
        try:
            next_shot = time.monotonic()
            while not self._stop.is_set():
                shot = self._grab(display, root)
                if shot is not None:
                    self.shots.append((time.monotonic(), shot))
                next_shot += self.period
                time.sleep(max(0.0, next_shot - time.monotonic()))
        finally:
            _xlib.XCloseDisplay(display)

    def start(self):
        # Xlib reads the server's cookie from the environment.
        os.environ["XAUTHORITY"] = self.server.env["XAUTHORITY"]
        self._thread = threading.Thread(target=self._run, args=(self.server.display,), daemon=True)
        self._thread.start()
        return self

    def stop(self):
        self._stop.set()
        self._thread.join(10)
        return self.shots

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()
