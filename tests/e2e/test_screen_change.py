# SPDX-License-Identifier: MIT
"""The screen changing size under the running program, as when a projector
is plugged in or a VNC view resized: the window covers the new screen, the
panels go back to its edges, the picture fills it, and the controls, the
hidden panels and the listing's values are kept. Real xrandr on Xvnc,
without a window manager and under openbox and xfwm4; and a window manager
started after the program."""

import shutil
import unittest

import numpy

from harness import TEXT_PROBE, AppTestCase, panel_layout, wait_settled, wait_until
from test_controls import ListingMixin

SIZES = ("1024x768", "1600x1200", "1280x1024")
AMBIENT_LINE = "  ambient[0]:="


def needs(*commands):
    missing = [c for c in commands if not shutil.which(c)]
    return unittest.skipIf(missing, f"needs {', '.join(missing)}")


@needs("Xvnc", "xrandr")
@unittest.skipUnless(TEXT_PROBE, "needs the text probe")
class ScreenChange(ListingMixin, AppTestCase):
    VNC = True

    def setUp(self):
        self.start_drawing()
        # Where it stands once the first frames have settled.
        self.lamp = wait_settled(lambda: tuple(round(v, 2) for v in self.lamp_at()),
                                 what="the lamp to hold still")

    def resize_screen(self, size):
        self.server.run(["xrandr", "-s", size], check=True)
        width, height = (int(v) for v in size.split("x"))
        self.server.width, self.server.height = width, height
        self.layout = panel_layout(width, height)
        return width, height

    def window_covers(self, width, height):
        wait_until(lambda: self.server.rect(self.app.window) == (0, 0, width, height),
                   what=f"the window to cover {width}x{height}: {self.server.rect(self.app.window)}")

    def panels_placed(self, hidden=()):
        """Every panel but the hidden ones mapped at its place (give or take
        a pixel), the hidden ones unmapped."""
        def near(a, b):
            return all(abs(p - q) <= 1 for p, q in zip(a, b))

        def placed():
            mapped = [c.rect for c in self.app.panels() if c.mapped]
            wrong = [name for name, rect in self.layout.items()
                     if any(near(rect, m) for m in mapped) == (name in hidden)]
            return not wrong or None
        wait_until(placed, what=f"the panels at {self.layout}, {hidden} hidden: "
                                f"{[c for c in self.app.panels() if c.mapped]}")

    def lamp_seen(self):
        """The middle of the lamp, the brightest spot of the picture, as a
        share of the screen's width and height; None while none shows."""
        grid, keep = self.server.grab().sampled(2, list(self.layout.values()))
        brightness = grid.min(axis=-1) * keep
        if brightness.max() < 120:
            return None
        ys, xs = numpy.nonzero(brightness >= brightness.max() - 5)
        return xs.mean() * 2 / self.server.width, ys.mean() * 2 / self.server.height

    def lamp_at(self):
        return wait_until(self.lamp_seen, what="the lamp in the picture")

    def picture_fills(self, width, height):
        """The lamp stands where it stood on the first screen, in proportion,
        and the lit scene reaches the right and bottom edges."""
        def lamp_in_place():
            x, y = self.lamp_at()
            return abs(x - self.lamp[0]) < 0.015 and abs(y - self.lamp[1]) < 0.015
        wait_until(lamp_in_place, what=f"the picture to fill {width}x{height}: lamp at "
                                       f"{self.lamp_at()}, first at {self.lamp}")
        shot = self.server.grab().pixels
        right = shot[430:height - 30, width - 2].max(axis=-1) > 20
        bottom = shot[height - 2, 440:width - 70].max(axis=-1) > 20
        self.assertGreater(right.mean(), 0.5, "the picture stops short of the right edge")
        self.assertGreater(bottom.mean(), 0.5, "the picture stops short of the bottom edge")

    def ambient_click_rewrites(self, tenths):
        """One step right on the first ambient bar; the line reads the next
        tenth, so the earlier steps were kept."""
        self.click_bar(AMBIENT_LINE, 99, 97, "right")
        want = f"{AMBIENT_LINE} 0.{tenths};"
        wait_until(lambda: self.last_line(AMBIENT_LINE) == want,
                   what=f"the ambient line to read {want!r}: {self.last_line(AMBIENT_LINE)!r}")

    def quits(self):
        self.app.key("q")
        self.assertEqual(self.app.wait_exit(), 0, self.app.stderr)

    def listing_shot(self):
        """The listing panel on screen once it shows its yellow text and holds
        still: a compositing window manager may show something else at first,
        or the state before the last input."""
        def shown():
            image = self.server.grab(*self.layout["pSrc"])
            pixels = image.pixels.astype(int)
            yellow = (pixels[..., 0] > 200) & (pixels[..., 1] > 200) & (pixels[..., 2] < 100)
            return image.data if yellow.sum() > 500 else None
        wait_until(shown, what="the listing's text on screen")
        # Still for a second: a compositor on a loaded machine may lag.
        return wait_settled(shown, interval=0.5, what="the listing panel to settle")

    def listing_comes_back(self, listing):
        """The listing panel at its new place shows as it showed before: a
        listing scrolled by even one line differs in a tenth of its pixels.
        Under xfwm4 on a loaded machine a bar's row was seen to differ in a
        hundred pixels; the values are proven by the clicks instead."""
        def differs():
            now = self.server.grab(*self.layout["pSrc"]).pixels
            before = numpy.frombuffer(listing, numpy.uint8).reshape(now.shape)
            return (now != before).any(axis=-1)
        try:
            wait_until(lambda: differs().mean() < 0.005, what="the listing as it was")
        except AssertionError:
            rows, cols = numpy.nonzero(differs())
            raise AssertionError(f"the listing's scroll position or values changed: {len(rows)} pixels "
                                 f"differ in rows {rows.min()}-{rows.max()}, columns "
                                 f"{cols.min()}-{cols.max()}") from None

    def test_each_size_lays_out_draws_and_takes_clicks(self):
        # Scrolled a little, so that a listing scrolled back to its top shows.
        left, top, _, height = self.layout["pSrc"]
        unscrolled = self.listing_shot()
        self.server.xdotool("mousemove", left + 170, top + height // 2, "click", "--repeat", 2, 5)
        wait_until(lambda: self.server.grab(*self.layout["pSrc"]).data != unscrolled,
                   what="the wheel to scroll the listing")
        listing = self.listing_shot()
        for step, size in enumerate(SIZES):
            with self.subTest(size=size):
                width, height = self.resize_screen(size)
                self.window_covers(width, height)
                self.panels_placed()
                # A compositing window manager may show garbage for a while.
                self.listing_comes_back(listing)
                self.picture_fills(width, height)
                self.ambient_click_rewrites(step + 2)
                listing = self.listing_shot()
        self.quits()

    def test_a_hidden_panel_stays_hidden_and_comes_back_at_its_new_place(self):
        for key, name in (("z", "pSrc"), ("f", "pFPS"), ("m", "pManual")):
            with self.subTest(panel=name):
                self.app.key(key)
                self.panels_placed(hidden=(name,))
                for size in SIZES:
                    width, height = self.resize_screen(size)
                    self.window_covers(width, height)
                    self.panels_placed(hidden=(name,))
                self.app.key(key)
                self.panels_placed()
        self.quits()

    def test_a_held_key_and_a_drag_go_on_across_the_change(self):
        picture = self.picture()
        self.server.xdotool("keydown", "w")
        wait_until(lambda: picture.changed() > 0.3, what="W held to move the view")
        width, height = self.resize_screen("1024x768")
        self.window_covers(width, height)
        self.server.xdotool("keyup", "w")
        # The walk stops with the key's release, which still reached it: a
        # lost release would walk on.
        self.app.key("t")
        self.picture_fills(width, height)
        at_rest = self.picture()
        at_rest.wait_frames(10)
        self.assertLess(at_rest.changed(), 0.1, "the view walks on with no key held")
        # A drag begun on one screen and ended on the next turns the view.
        x, y = width // 2, height // 2
        self.server.xdotool("mousemove", x, y)
        self.server.xdotool("mousedown", 1)
        self.server.xdotool("mousemove", x + 40, y + 20)
        self.resize_screen("1280x1024")
        self.window_covers(1280, 1024)
        for i in range(1, 11):
            self.server.xdotool("mousemove", x + 40 + 8 * i, y + 20 + 4 * i)
        self.server.xdotool("mouseup", 1)
        def turned():
            lamp = self.lamp_seen()
            lit = (self.server.grab().pixels.max(axis=-1) > 20).mean()
            return lit > 0.05 and (lamp is None or abs(lamp[0] - self.lamp[0]) > 0.05)
        wait_until(turned, what="the drag to turn the view")
        self.quits()


@needs("openbox")
class ScreenChangeUnderOpenbox(ScreenChange):
    WINDOW_MANAGER = "openbox"


@needs("xfwm4", "dbus-run-session")
class ScreenChangeUnderXfwm4(ScreenChange):
    WINDOW_MANAGER = "xfwm4"


@needs("Xvnc")
class WindowManagerStartedLater(AppTestCase):
    """A window manager started after the program adopts its window full
    screen, over any taskbar of its own, and hands it the focus."""

    VNC = True

    def check(self, window_manager):
        app = self.start_window()
        screen = (0, 0, self.server.width, self.server.height)
        self.server.start_window_manager(window_manager)

        def state():
            """Managed (every window manager sets WM_STATE), full screen, focused."""
            at = self.server.rect(app.window)
            focus = self.server.run(["xdotool", "getwindowfocus"]).strip()
            managed = "window state: Normal" in self.server.run(["xprop", "-id", app.window, "WM_STATE"])
            return bool(managed and at == screen and focus and f"0x{int(focus):x}" == app.window)
        wait_until(state, what=f"the window full screen with the focus under {window_manager}")
        # Held, not just passed through on the way to the window manager's own.
        self.assertTrue(wait_settled(state, what="the focus to settle"))
        self.assertNotIn("_NET_WM_STATE_SKIP_TASKBAR",
                         self.server.run(["xprop", "-id", app.window, "_NET_WM_STATE"]))
        app.key("q")
        self.assertEqual(app.wait_exit(), 0, app.stderr)

    @needs("icewm")
    def test_icewm(self):
        self.check("icewm")

    @needs("openbox")
    def test_openbox(self):
        self.check("openbox")

    @needs("mutter", "dbus-run-session")
    def test_mutter(self):
        self.check("mutter")


if __name__ == "__main__":
    unittest.main()
