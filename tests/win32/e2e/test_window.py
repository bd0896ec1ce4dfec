# SPDX-License-Identifier: MIT
"""The main window of dunrel.exe and its child windows, read through the
Win32 API: style, geometry, stacking and texts."""

import unittest

from wine_harness import PANELS, READOUT, WineTestCase, lines, wait_until
from expected_texts import KEY_SUMMARY, LISTING  # found through the harness's path

WS_POPUP, WS_CHILD, WS_MAXIMIZE = 0x80000000, 0x40000000, 0x01000000
WS_CLIPCHILDREN, WS_CAPTION, WS_THICKFRAME = 0x02000000, 0x00C00000, 0x00040000

# The controls inside the panels, each (left, top, width, height) in its parent.
KEY_MEMO = (8, 8, 97, 201)
LISTING_BOX = (6, 6, 341, 348)
LISTING_MEMO = (0, 0, 325, 800)
REFERENCE_BOX = (9, 9, 410, 303)
REFERENCE_MEMO = (0, 0, 390, 500)
# The scroll bars over the listing, in the scroll box's content.
BARS = {
    "sDIM": (128, 159, 97, 9),
    **{f"sAMB{i}": (99, 186 + 13 * i, 97, 9) for i in range(4)},
    **{f"sDIF{i}": (99, 274 + 13 * i, 97, 9) for i in range(4)},
    **{f"sSPE{i}": (99, 367 + 13 * i, 97, 9) for i in range(4)},
    **{f"sPos{i}": (99, 458 + 13 * i, 97, 9) for i in range(4)},
    **{f"sDir{i}": (104, 549 + 13 * i, 97, 9) for i in range(3)},
    "sSC": (251, 628, 65, 9),
    "sSE": (251, 641, 65, 9),
    "sLCA": (209, 678, 97, 9),
    "sLLA": (209, 704, 97, 9),
    "sLQA": (209, 730, 97, 9),
}
CAPTION = "Kalvimo - Dunrel "
REFERENCE_FIRST = "glLightf[v](GLenum light, GLenum pname, GLfloat [*]param) - nastavuje parametry "
REFERENCE_FORMULA = ("               pocita jako 1/(const_at + d*lin_at + d^2*quad_at),"
                     " kde d je vzdalenost ")


def only_child(window, rect, class_name=None):
    """The one child of window at rect (and of the class, if given)."""
    found = [c for c in window["children"] if tuple(c["rect"]) == rect
             and (class_name is None or c["class"].lower() == class_name.lower())]
    if len(found) != 1:
        raise AssertionError(f"{len(found)} children at {rect}, not one: "
                             f"{[(c['class'], c['rect']) for c in window['children']]}")
    return found[0]


class MainWindow(WineTestCase):
    def setUp(self):
        self.start_window()

    def test_borderless_popup_maximised_over_the_whole_screen(self):
        screen = [0, 0, self.server.width, self.server.height]
        main = wait_until(lambda: (w := self.app.main_window()) and w["screen"] == screen and w,
                          what=f"the main window to cover {screen}")
        style = main["style"]
        self.assertTrue(style & WS_POPUP, hex(style))
        self.assertFalse(style & (WS_CAPTION | WS_THICKFRAME), hex(style))
        self.assertTrue(style & WS_MAXIMIZE, hex(style))
        # Windows would draw the GL picture over the panels without it.
        self.assertTrue(style & WS_CLIPCHILDREN, hex(style))
        # The X window Wine made for it covers the screen too.
        found = self.server.run(["xdotool", "search", "--onlyvisible", "--name", f"^{main['text']}$"])
        self.assertTrue(found.split(), "no X window with the title")
        info = self.server.window_info(f"0x{int(found.split()[0]):x}")
        self.assertEqual((info["x"], info["y"], info["width"], info["height"]), tuple(screen))

    def test_panels_are_visible_children_at_their_places_in_creation_order(self):
        panels, order = self.app.panels(self.main)
        # Top first: as the class library stacks its controls, each one
        # created lies above those created before it.
        self.assertEqual(order, list(reversed(PANELS)))
        for name, panel in panels.items():
            with self.subTest(panel=name):
                self.assertTrue(panel["visible"])
                self.assertTrue(panel["style"] & WS_CHILD, hex(panel["style"]))

    def test_controls_inside_the_panels(self):
        panels, _ = self.app.panels(self.main)
        only_child(panels["pHelp"], KEY_MEMO, "Edit")
        box = only_child(panels["pSrc"], LISTING_BOX)
        only_child(box, LISTING_MEMO, "Edit")
        bars = {tuple(c["rect"]): c for c in box["children"] if c["class"].lower() == "scrollbar"}
        for name, rect in BARS.items():
            with self.subTest(bar=name):
                self.assertIn(rect, bars, f"bars at {sorted(bars)}")
                self.assertTrue(bars[rect]["visible"])
        self.assertEqual(len(bars), len(BARS))
        # Every bar lies above the memo it rewrites, or the memo would take its clicks.
        stacking = [c["class"].lower() for c in box["children"]]
        self.assertLess(max(i for i, k in enumerate(stacking) if k == "scrollbar"),
                        stacking.index("edit"), stacking)
        only_child(only_child(panels["pManual"], REFERENCE_BOX), REFERENCE_MEMO, "Edit")

    def test_memos_and_labels_hold_their_texts(self):
        panels, _ = self.app.panels(self.main)
        # The caption panel's text is its window text, trailing blank and all.
        self.assertEqual(panels["pCaption"]["text"], CAPTION)
        self.assertEqual(lines(only_child(panels["pHelp"], KEY_MEMO)), KEY_SUMMARY)
        listing = only_child(only_child(panels["pSrc"], LISTING_BOX), LISTING_MEMO)
        self.assertEqual(lines(listing), LISTING)
        reference = lines(only_child(only_child(panels["pManual"], REFERENCE_BOX), REFERENCE_MEMO))
        self.assertEqual(len(reference), 36, reference)
        self.assertEqual(reference[0], REFERENCE_FIRST)
        self.assertEqual(reference[34], REFERENCE_FORMULA)
        self.assertEqual(max(len(line) for line in reference), 88)

        def readout():
            texts = self.app.readouts()
            rates = [t for t in texts if READOUT.match(t)]
            return "FPS:" in texts and rates and float(rates[0]) > 0
        wait_until(readout, interval=0.5, what="FPS: and a rate above 0 in pFPS")


if __name__ == "__main__":
    unittest.main()
