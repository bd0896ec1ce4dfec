# SPDX-License-Identifier: MIT
"""What a user sees between two frames, recorded at 60 shots a second: the
listing and its 25 bars scrolled by the wheel and by a drag of the box's
thumb, and the panels as the program starts. Every shot must show a state
the program means to show: the listing at a whole line with every bar on
its line's row, the panels in their final places or not at all.

Wine 8 draws no child window over the GL window; Wine 10 does."""

import time
import unittest

import numpy

from recorder import Recorder
from test_drawn import LISTING_BOX, PITCH, child_at, grey, needs_drawn_panels, text_mask
from wine_harness import PANELS, START_DEADLINE, WineDunrel, WineTestCase, XServer, panel_layout, wait_until

NOTCH = 3 * PITCH  # a wheel notch scrolls three lines
MOVED = 40  # a channel that differs by more than this is a changed pixel
SAME = 0.003  # the share of changed pixels still taken as the same picture


def accent(pixels):
    """Wine's blue of a pressed or hovered scroll bar part."""
    p = pixels.astype(numpy.int16)
    return (p[..., 2] > 150) & (p[..., 2] - p[..., 0] > 60)


def differing(a, b, pressed_looks=False):
    """The share of pixels of a and b that differ; with pressed_looks, not
    counting where either shows a bar part pressed, which Wine paints on
    every bar while the box's thumb is dragged."""
    changed = (numpy.abs(a.astype(numpy.int16) - b.astype(numpy.int16)) > MOVED).any(axis=-1)
    if pressed_looks:
        changed &= ~(accent(a) | accent(b))
    return float(changed.mean())


def settled(server, rect, timeout=START_DEADLINE):
    """The part of the screen once two shots a fifth of a second apart agree."""
    last = [None]

    def still():
        shot = server.grab(*rect).pixels
        same = last[0] is not None and differing(shot, last[0]) == 0
        last[0] = shot
        return [shot] if same else None
    return wait_until(still, timeout, interval=0.2, what=f"the screen at {rect} at rest")[0]


@needs_drawn_panels
class ListingScrolls(WineTestCase):
    def setUp(self):
        self.start_drawing()
        box = child_at(self.app.panels()[0]["pSrc"], LISTING_BOX)
        memo = [c for c in box["children"] if c["class"].lower() == "edit"][0]
        bx, by, bwidth, bheight = box["screen"]
        mx, _, mwidth, _ = memo["screen"]
        self.box = box["screen"]
        # The memo's columns, bars included; the box's own scroll bar lies right of them.
        self.area = (mx, by, mwidth, bheight)
        # Over the code, left of every bar: the wheel scrolls the box, no bar is hovered.
        self.server.xdotool("mousemove", mx + 20, by + bheight // 2)
        wait_until(lambda: text_mask(self.server.grab(*self.area).pixels).sum() > 500, interval=0.2,
                   what="the listing drawn")
        self.rest = settled(self.server, self.area)

    def content(self):
        """The whole listing with its bars, stitched from the states that the
        wheel scrolls it to, notch by notch, and the wheel back at the top."""
        height = self.area[3]
        states = [(0, self.rest)]
        while True:
            self.server.xdotool("click", 5)
            shot = settled(self.server, self.area)
            if differing(shot, states[-1][1]) == 0:
                break
            last_top, last = states[-1]
            # A notch moves three lines, less at the end of the content.
            top = next(t for t in range(last_top + NOTCH, last_top, -1)
                       if differing(shot[:height - (t - last_top)], last[t - last_top:]) < SAME)
            states.append((top, shot))
        whole = numpy.zeros((states[-1][0] + height, *self.rest.shape[1:]), numpy.uint8)
        for top, shot in states:
            whole[top:top + height] = shot
        for _ in states:
            self.server.xdotool("click", 4)
        settled(self.server, self.area)
        return whole, [t for t in range(0, states[-1][0] + 1, PITCH)] + [states[-1][0]]

    def assert_every_shot_at_a_line(self, shots, whole, tops, pressed_looks=False):
        """Each shot is the listing at one of tops, bars and text together;
        the tops the shots show, in order."""
        height = self.area[3]
        shown = []
        for i, (when, shot) in enumerate(shots):
            errors = {t: differing(shot, whole[t:t + height], pressed_looks) for t in tops}
            top = min(errors, key=errors.get)
            if errors[top] >= SAME:
                raise AssertionError(f"shot {i} of {len(shots)} ({when - shots[0][0]:.3f} s) shows no whole "
                                     f"state of the listing: {errors[top]:.2%} of it differs from the nearest, "
                                     f"the listing at {top} px")
            if not shown or shown[-1] != top:
                shown.append(top)
        return shown

    def test_a_wheel_notch_moves_text_and_bars_in_one_step(self):
        whole, tops = self.content()
        for notch, button in ((1, 5), (2, 5), (3, 4)):
            with self.subTest(notch=notch):
                with Recorder(self.server, self.area) as recording:
                    time.sleep(0.1)
                    self.server.xdotool("click", button)
                    time.sleep(0.6)
                shown = self.assert_every_shot_at_a_line(recording.shots, whole, tops)
                self.assertEqual(len(shown), 2, f"the listing passed through the tops {shown}")
                self.assertEqual(abs(shown[1] - shown[0]), NOTCH, shown)

    def test_a_thumb_drag_moves_text_and_bars_live_and_leaves_no_bar_hovered(self):
        whole, tops = self.content()
        bx, by, bwidth, bheight = self.box
        bar_width = bwidth - self.area[2]
        x = bx + bwidth - bar_width // 2
        # Just below the up arrow, on the thumb, which is at the top.
        y = by + bar_width + 8
        with Recorder(self.server, self.area) as recording:
            self.server.xdotool("mousemove", x, y)
            self.server.xdotool("mousedown", 1)
            for step in range(1, 16):
                self.server.xdotool("mousemove", x, y + 10 * step)
                time.sleep(0.05)
            time.sleep(0.2)
            released = time.monotonic()
            self.server.xdotool("mouseup", 1)
            # And off the box, over the picture.
            self.server.xdotool("mousemove", bx - 50, by + bheight // 2)
            time.sleep(0.5)
        shots = recording.shots
        during = [s for s in shots if s[0] < released]
        shown = self.assert_every_shot_at_a_line(during, whole, tops, pressed_looks=True)
        self.assertGreaterEqual(len(shown), 4, f"the text followed the thumb only through {shown}")
        self.assert_every_shot_at_a_line(shots, whole, tops, pressed_looks=True)
        # At rest, exactly the listing at its line: no bar keeps a hover look.
        end = settled(self.server, self.area)
        self.assert_every_shot_at_a_line([(time.monotonic(), end)], whole, tops)


def light_share(part):
    """How much of part is the light grey or white of a panel's bevel, a box's
    border or a scroll bar: the picture's wires and walls are darker."""
    return float(grey(part, 200, 255).mean())


def bevel_share(part):
    """How much of a panel's top and left edge shows its raised bevel's light grey."""
    return min(light_share(part[0, 1:-1]), light_share(part[1:-1, 0]))


@needs_drawn_panels
class CleanStart(WineTestCase):
    def test_no_panel_ever_shows_where_the_form_made_it(self):
        self.server = XServer(self.SIZE)
        self.addCleanup(self.server.close)
        self.addCleanup(self.end_wine)
        final = panel_layout(self.server.width, self.server.height)
        # Where the form makes the three panels it moves once it is shown.
        made = {"pSrc": (576, 49, 353, 360), "pFPS": (872, 537, 57, 20), "pManual": (0, 280, 428, 321)}
        with Recorder(self.server, (0, 0, self.server.width, self.server.height)) as recording:
            self.app = WineDunrel(self.server)
            self.addCleanup(self.app.stop)
            self.app.wait_panels()
            wait_until(lambda: all(bevel_share(self.crop(self.server.grab().pixels, final[n])) > 0.9
                                   for n in PANELS), interval=0.2, what="every panel drawn")
            time.sleep(0.5)
        shots = recording.shots
        self.assertGreater(len(shots), 30)
        for i, (when, shot) in enumerate(shots):
            at = f"shot {i} of {len(shots)} ({when - shots[0][0]:.3f} s)"
            for name, rect in made.items():
                self.assertLess(light_share(self.crop(shot, rect)), 0.01, f"{at}: {name} where it was made")
        # Every panel shows in its place at the end, its bevel drawn.
        for name in PANELS:
            self.assertGreater(bevel_share(self.crop(shots[-1][1], final[name])), 0.9, name)

    @staticmethod
    def crop(pixels, rect):
        x, y, width, height = rect
        return pixels[y:y + height, x:x + width]


if __name__ == "__main__":
    unittest.main()
