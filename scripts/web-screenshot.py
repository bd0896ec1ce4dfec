#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The page's screenshot in a real headless Chromium, for the README.

    web-screenshot.py SITE OUT.png [WIDTHxHEIGHT]

The page runs two seconds, so that the readout shows its first rate."""
import importlib.util
import os
import sys
import time

# The modules loaded from the tree leave no bytecode in it.
sys.dont_write_bytecode = True

here = os.path.dirname(os.path.abspath(__file__))
source = importlib.util.spec_from_file_location("page_test", os.path.join(here, "../tests/web/page_test.py"))
page = importlib.util.module_from_spec(source)
source.loader.exec_module(page)

site, out = sys.argv[1], sys.argv[2]
width, height = map(int, (sys.argv[3] if len(sys.argv) > 3 else "1280x800").split("x"))
server = page.serve(site)
browser = page.Browser(f"http://127.0.0.1:{server.server_port}/")
try:
    browser.open(width, height)
    time.sleep(2)
    browser.driver.save_screenshot(out)
finally:
    browser.quit()
    server.shutdown()
print(f"{out}: the page at {width}x{height}")
