#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page in a real headless Chromium, driven through WebDriver.

    page_test.py SITE

SITE is the folder make web builds. The page is served on a free port of
localhost, as any static server would serve it. Where a check compares
pictures, the test holds the page's clock (Module.dunrelHeldClock), set
before the program starts, so that two screenshots differ only by what the
test did. Skips (77) where Chromium, its driver or Selenium is missing."""

import importlib.util
import io
import os
import shutil
import sys
import threading
import time
import unittest

# The modules loaded from the tree leave no bytecode in it.
sys.dont_write_bytecode = True

try:
    import numpy
    from PIL import Image
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
except ImportError as missing:
    print(f"page_test: {missing.name} is missing; skipped (scripts/install-deps.sh browser)")
    sys.exit(77)

CHROMIUM = shutil.which("chromium")
CHROMEDRIVER = shutil.which("chromedriver")
HERE = os.path.dirname(os.path.abspath(__file__))
SITE = None

# The panels in the order the form makes them.
PANELS = ["pCaption", "pHelp", "pFPS", "pSrc", "pManual"]


def load(name, path):
    """A module of the tree, by its path from here."""
    source = importlib.util.spec_from_file_location(name, os.path.join(HERE, path))
    module = importlib.util.module_from_spec(source)
    source.loader.exec_module(module)
    return module


# The panels' design bounds for a client area of w x h, as the desktop's
# tests have them; harness.py needs nothing this test does not.
design_bounds = load("harness", "../e2e/harness.py").panel_layout


def scale_for(ratio):
    """The layout's scale for a devicePixelRatio, as the desktop's for a dpi."""
    return max(1.0, int(ratio * 4 + 0.5) / 4)


def serve(folder):
    server = load("serve_web", "../../scripts/serve-web.py").serve(folder, 0)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Browser:
    """One Chromium, its page at a viewport size and device pixel ratio."""

    def __init__(self, url, *flags):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in ("--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     "--window-size=1400,1100", "--disable-gpu-vsync") + flags:
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(options=options, service=Service(CHROMEDRIVER))
        self.url = url
        self.script = None

    def quit(self):
        self.driver.quit()

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def viewport(self, width, height, ratio=1):
        self.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                 mobile=False)

    def open(self, width=1280, height=1024, ratio=1, clock=None, languages="en-US,en"):
        """Loads the page afresh and waits for its first readout, a second in."""
        self.viewport(width, height, ratio)
        self.cdp("Network.enable")
        self.cdp("Network.setUserAgentOverride", userAgent=self.js("return navigator.userAgent"),
                 acceptLanguage=languages)
        if self.script:
            self.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=self.script)
            self.script = None
        if clock is not None:
            self.script = self.cdp("Page.addScriptToEvaluateOnNewDocument",
                                   source=f"window.Module = {{dunrelHeldClock: {clock}}};")["identifier"]
        self.driver.get(self.url)
        self.wait_for(lambda: self.js("return document.querySelectorAll('.dunrel-panel').length") == 5, 20)
        self.settle()

    def wait_for(self, condition, seconds=10):
        deadline = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > deadline:
                raise AssertionError("the page did not get there in time")
            time.sleep(0.05)

    def settle(self):
        """Lets a few animation frames draw what changed."""
        self.js("return new Promise(r => { var n = 0; (function f() { if (++n > 4) r(); else requestAnimationFrame(f); })(); })")

    def hold_clock(self, ms):
        self.js(f"Module.dunrelHeldClock = {ms};")
        self.settle()

    def shot(self):
        """The viewport's pixels in CSS pixels' device pixels, RGB."""
        return numpy.asarray(Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")).astype(int)

    def panels(self):
        """Each panel's bounds in CSS pixels, and whether it shows."""
        return self.js("""return Array.from(document.querySelectorAll('.dunrel-form > .dunrel-panel')).map(e => {
            var r = e.getBoundingClientRect();
            return [r.left, r.top, r.width, r.height, getComputedStyle(e).display != 'none'];
        });""")

    def key(self, character):
        ActionChains(self.driver).send_keys(character).perform()
        self.settle()

    def errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    def listing_line(self, index):
        return self.js("return document.querySelectorAll('.dunrel-memo')[1].children[arguments[0]].textContent",
                       index)


def picture_share(shot, x, y, w, h):
    """The share of a region's pixels that are the picture's: neither a
    panel's black nor its yellow text."""
    region = shot[y:y + h, x:x + w]
    r, b = region[:, :, 0], region[:, :, 2]
    # The picture is grey; the panels' texts yellow or teal, on black.
    grey = (region.max(axis=2) > 15) & (numpy.abs(r - b) < 0.4 * region.max(axis=2))
    return grey.mean()


def changed_share(a, b, region=None):
    if region:
        x, y, w, h = region
        a, b = a[y:y + h, x:x + w], b[y:y + h, x:x + w]
    return (numpy.abs(a - b).max(axis=2) > 8).mean()


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(SITE)
        cls.url = f"http://127.0.0.1:{cls.server.server_port}/"
        cls.browser = Browser(cls.url)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()

    def test_loads_with_no_console_error_and_draws(self):
        b = self.browser
        b.open(1280, 800)
        time.sleep(1.5)
        self.assertEqual(b.errors(), [])
        # The readout shows a measured rate, and the picture is drawn.
        self.assertRegex(b.js("return document.querySelector('.dunrel-label + .dunrel-label').textContent"),
                         r"^\d+\.\d$")
        self.assertGreater(picture_share(b.shot(), 450, 420, 400, 300), 0.5)

    def test_the_five_panels_sit_at_their_places(self):
        b = self.browser
        for width, height, ratio in [(1280, 1024, 1), (1024, 768, 1), (1280, 1024, 2), (1000, 700, 1.5)]:
            b.open(width, height, ratio)
            scale = scale_for(ratio)
            w, h = round(round(width * ratio) / scale), round(round(height * ratio) / scale)
            expected = design_bounds(w, h)
            for name, (left, top, pw, ph, shown) in zip(PANELS, b.panels()):
                got = [v * ratio / scale for v in (left, top, pw, ph)]
                for g, e in zip(got, expected[name]):
                    self.assertAlmostEqual(g, e, delta=1, msg=f"{name} at {width}x{height}@{ratio}: {got}")
                self.assertTrue(shown)
        # Resized, the page lays the panels out again for the new size.
        b.open(1280, 1024)
        b.viewport(1100, 700)
        b.settle()
        expected = design_bounds(1100, 700)
        for name, (left, top, pw, ph, _) in zip(PANELS, b.panels()):
            for g, e in zip((left, top, pw, ph), expected[name]):
                self.assertAlmostEqual(g, e, delta=1, msg=f"{name} after the resize")

    def test_every_listing_line_sits_on_its_bars_row(self):
        b = self.browser
        for ratio in (1, 2):
            b.open(1280, 1024, ratio)
            rows, bars = b.js("""var memo = document.querySelectorAll('.dunrel-memo')[1];
                var rect = e => { var r = e.getBoundingClientRect(); return [r.top - memo.getBoundingClientRect().top, r.height]; };
                return [Array.from(memo.children).map(rect),
                        Array.from(memo.parentNode.querySelectorAll('.dunrel-scrollbar')).map(rect)];""")
            self.assertEqual(len(bars), 25)
            for top, height in rows:
                self.assertAlmostEqual(height * ratio, 13 * ratio, delta=0.01)
            # A bar at 3 + 13 n lies inside the row of line n, whatever the density.
            for top, height in bars:
                n = round((top - 3) / 13)
                row_top, row_height = rows[n]
                self.assertLessEqual(row_top, top + 0.01, f"bar at {top}")
                self.assertLessEqual(top + height, row_top + row_height + 0.01, f"bar at {top}")

    def test_panels_are_sharp_at_twice_the_density(self):
        b = self.browser
        b.open(1280, 1024, 2)
        # Each edge lies on a whole device pixel: no panel is drawn blurred.
        for left, top, w, h, _ in b.panels():
            for v in (left, top, w, h):
                self.assertAlmostEqual(v * 2, round(v * 2), places=3)
        self.assertEqual(b.js("return document.querySelector('.dunrel-canvas').width"), 2560)

    def test_each_panel_key_hides_and_shows_its_panel_and_uncovers_the_picture(self):
        b = self.browser
        b.open(1280, 1024, clock=5000)
        for key, index in [("h", 1), ("f", 2), ("n", 0), ("z", 3), ("m", 4)]:
            left, top, w, h, _ = b.panels()[index]
            # Left of the listing's scroll bars, whose faces are grey too.
            region = (int(left) + 2, int(top) + 2, min(int(w) - 4, 80), int(h) - 4)
            self.assertLess(picture_share(b.shot(), *region), 0.05, key)
            b.key(key)
            self.assertFalse(b.panels()[index][4], key)
            self.assertGreater(picture_share(b.shot(), *region), 0.5, f"the picture behind {PANELS[index]}")
            b.key(key.upper())
            self.assertTrue(b.panels()[index][4], key)

    def test_c_toggles_the_wire_overlay(self):
        b = self.browser
        b.open(1280, 1024, clock=5000)
        surface = (450, 450, 400, 250)
        before = b.shot()
        b.key("c")
        toggled = b.shot()
        b.key("C")
        again = b.shot()
        self.assertGreater(changed_share(before, toggled, surface), 0.02)
        # SwiftShader may round a pixel or two differently between frames.
        self.assertLess(changed_share(before, again, surface), 0.001)

    def test_an_arrow_click_rewrites_its_line_and_changes_the_picture(self):
        b = self.browser
        b.open(1280, 1024, clock=5000)
        self.assertEqual(b.listing_line(12), "  Scene_Complexity:= 32;")
        before = b.shot()
        bars = b.driver.find_elements("css selector", ".dunrel-form > .dunrel-panel .dunrel-scrollbar")
        arrow = bars[0].find_element("css selector", ".dunrel-right")
        ActionChains(b.driver).move_to_element(arrow).click().perform()
        b.settle()
        self.assertEqual(b.listing_line(12), "  Scene_Complexity:= 33;")
        self.assertGreater(changed_share(before, b.shot(), (450, 450, 400, 250)), 0.01)
        # The left arrow steps back.
        arrow = bars[0].find_element("css selector", ".dunrel-left")
        ActionChains(b.driver).move_to_element(arrow).click().perform()
        b.settle()
        self.assertEqual(b.listing_line(12), "  Scene_Complexity:= 32;")

    def test_a_bar_steps_by_arrow_and_track_repeats_while_held_and_follows_its_thumb(self):
        b = self.browser
        b.open(1280, 1024)
        bar = b.driver.find_elements("css selector", ".dunrel-form > .dunrel-panel .dunrel-scrollbar")[0]
        value = lambda: int(b.listing_line(12).split("=")[1].strip(" ;"))
        # A click on the track beyond the thumb pages by the large step, 1.
        ActionChains(b.driver).move_to_element_with_offset(bar, 30, 0).click().perform()
        b.settle()
        self.assertEqual(value(), 33)
        # An arrow held repeats, after a first pause, until released.
        arrow = bar.find_element("css selector", ".dunrel-right")
        ActionChains(b.driver).move_to_element(arrow).click_and_hold().pause(1.5).release().perform()
        b.settle()
        self.assertGreater(value(), 40)
        # The thumb follows a drag, to either end of the range.
        thumb = bar.find_element("css selector", ".dunrel-thumb")
        ActionChains(b.driver).drag_and_drop_by_offset(thumb, 150, 0).perform()
        b.settle()
        self.assertEqual(value(), 127)
        thumb = bar.find_element("css selector", ".dunrel-thumb")
        ActionChains(b.driver).drag_and_drop_by_offset(thumb, -150, 0).perform()
        b.settle()
        self.assertEqual(value(), 2)

    def test_a_drag_turns_the_view_and_the_wheel_scrolls_the_listing(self):
        b = self.browser
        b.open(1280, 1024, clock=5000)
        before = b.shot()
        drag = ActionBuilder(b.driver)
        for step, x in enumerate((640, 760, 880)):
            drag.pointer_action.move_to_location(x, 600)
            if step == 0:
                drag.pointer_action.pointer_down()
        drag.pointer_action.pointer_up()
        drag.perform()
        b.settle()
        self.assertGreater(changed_share(before, b.shot(), (450, 450, 400, 250)), 0.05)

        content = "return document.querySelectorAll('.dunrel-content')[0].style.top"
        self.assertEqual(b.js(content), "0px")
        memo = b.driver.find_elements("css selector", ".dunrel-memo")[1]
        ActionChains(b.driver).scroll_from_origin(ScrollOrigin.from_element(memo), 0, 100).perform()
        b.settle()
        # One notch: three lines of 13 pixels.
        self.assertEqual(b.js(content), "-39px")

    def test_a_key_held_as_the_page_loses_the_focus_is_released(self):
        b = self.browser

        def walk(blur):
            b.open(1280, 1024, clock=5000)
            ActionChains(b.driver).key_down("w").perform()
            if blur:
                b.js("window.dispatchEvent(new FocusEvent('blur'))")
            b.settle()
            b.hold_clock(5400)
            picture = b.shot()
            ActionChains(b.driver).key_up("w").perform()
            return picture

        released, held = walk(True), walk(False)
        b.open(1280, 1024, clock=5000)
        b.hold_clock(5400)
        still = b.shot()
        self.assertLess(changed_share(released, still, (450, 450, 400, 250)), 0.001)
        self.assertGreater(changed_share(held, still, (450, 450, 400, 250)), 0.05)

    def test_czech_or_english_by_the_browsers_languages(self):
        b = self.browser
        first = "return document.querySelectorAll('.dunrel-memo')[0].children[0].textContent"
        for languages, text in [("cs-CZ,cs", "T - Reset souradnic"), ("sk,cs,en", "T - Reset souradnic"),
                                ("de-DE,en", "T - Reset view"), ("en-GB,cs", "T - Reset view")]:
            b.open(1024, 768, languages=languages)
            self.assertEqual(b.js(first), text, languages)
            self.assertEqual(b.js("return document.documentElement.lang"), "cs" if "souradnic" in text else "en")

    def test_q_ends_the_program_and_a_reload_starts_it_again(self):
        b = self.browser
        b.open(1024, 768)
        b.key("q")
        b.wait_for(lambda: b.js("return document.body.dataset.ended") == "1")
        self.assertEqual(b.js("return document.querySelectorAll('.dunrel-panel, canvas').length"), 0)
        self.assertIn("Dunrel has ended", b.js("return document.body.textContent"))
        self.assertEqual(b.errors(), [])
        b.open(1024, 768)
        self.assertEqual(len(b.panels()), 5)


class NoWebGL2(unittest.TestCase):
    def test_the_error_box_is_a_dialog_of_the_page_and_q_still_quits(self):
        server = serve(SITE)
        browser = Browser(f"http://127.0.0.1:{server.server_port}/", "--disable-webgl2")
        try:
            browser.viewport(1024, 768)
            browser.driver.get(browser.url)
            browser.wait_for(lambda: browser.js("return !!document.querySelector('dialog[open]')"), 20)
            text = browser.js("return document.querySelector('dialog[open]').textContent")
            self.assertIn("System Error.  Code:", text)
            self.assertIn("WebGL 2", text)
            browser.driver.find_element("css selector", "dialog[open] button").click()
            browser.key("q")
            browser.wait_for(lambda: browser.js("return document.body.dataset.ended") == "1")
        finally:
            browser.quit()
            server.shutdown()


if __name__ == "__main__":
    if not (CHROMIUM and CHROMEDRIVER):
        print("page_test: chromium or chromedriver is missing; skipped (scripts/install-deps.sh browser)")
        sys.exit(77)
    SITE = sys.argv.pop(1)
    unittest.main(verbosity=2)
