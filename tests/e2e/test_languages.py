# SPDX-License-Identifier: MIT
"""The panels in the user's language: the English catalog's texts in an
English locale, each line whole on its row and inside its memo, and the
design's Czech texts in a Czech one; the listing is code in every language."""

import os
import unittest

import test_texts
from expected_texts import KEY_SUMMARY, REFERENCE, RULE, english
from harness import wait_until
from test_controls import ListingMixin

# LANGUAGE empty: the locale alone says the language.
ENGLISH = {"LC_ALL": "", "LANG": "en_US.UTF-8", "LANGUAGE": ""}
CZECH = {"LC_ALL": "", "LANG": "cs_CZ.UTF-8", "LANGUAGE": "cs"}
KEYS = "TWSADCHFNZMQ"
# Where the reference memo's text shows in its panel: from the scroll box's
# border to the memo's right edge, two pixels short of the box's vertical bar.
MEMO_LEFT, MEMO_RIGHT = 10, 400
BOX_BOTTOM = 310  # the last row inside the scroll box


def indent(line):
    return len(line) - len(line.lstrip(" "))


class EnglishCatalog(unittest.TestCase):
    """The translation keeps the design's layout, so that it fits the same panels."""

    def test_key_summary_keeps_its_keys_and_rules(self):
        translated = english(KEY_SUMMARY)
        self.assertEqual([line[:1] for line in translated if line != RULE], list(KEYS))
        for czech, line in zip(KEY_SUMMARY, translated):
            with self.subTest(line=czech):
                # The key's own dash, the design's "W-" included.
                self.assertEqual(line[:3], czech[:3])
                self.assertEqual(line == RULE, czech == RULE)
        self.assertNotEqual(translated, KEY_SUMMARY, "the catalog translates nothing")

    def test_reference_keeps_indents_and_the_longest_line(self):
        translated = english(REFERENCE)
        longest = max(len(line) for line in REFERENCE)
        for czech, line in zip(REFERENCE, translated):
            with self.subTest(line=czech):
                self.assertEqual(indent(line), indent(czech))
                self.assertEqual(line.strip() == "", czech.strip() == "")
                self.assertLessEqual(len(line), longest)
                # A parameter entry starts with the names it explains.
                if indent(czech) == 8:
                    self.assertEqual(line.split(" - ")[0], czech.split(" - ")[0])


class InEnglish(ListingMixin, test_texts.DrawnTexts):
    ENV = dict(ENGLISH, LOCPATH=os.environ.get("LOCPATH", ""))

    # Read when a case runs: the build lists the cases before the catalog is made.
    @property
    def KEY_SUMMARY(self):
        return english(KEY_SUMMARY)

    @property
    def REFERENCE(self):
        return english(REFERENCE)

    def test_reference_lines_end_inside_the_memo(self):
        # The widest design line that is the same in English (the three
        # attenuation names) runs past the memo's edge as designed; every
        # translated line ends before it.
        translated = [(czech, line) for czech, line in zip(REFERENCE, self.REFERENCE)
                      if line.strip() and line != czech]
        wanted = {line for _, line in translated}
        rows = wait_until(lambda: {text: y for _, y, text in self.app.placed_texts() if text in wanted}
                          if len(wanted & set(self.app.texts())) >= 10 else None,
                          what="the reference text drawn")
        shot = self.server.grab(*self.layout["pManual"])
        visible = shot.pixels[:, MEMO_LEFT:MEMO_RIGHT]
        lit = visible.max(axis=-1) > 64
        for text, baseline in rows.items():
            if baseline + 3 > BOX_BOTTOM:
                continue  # behind the box's lower border, not in view
            with self.subTest(line=text):
                band = lit[baseline - 10:baseline + 3]
                columns = band.any(axis=0).nonzero()[0]
                self.assertTrue(len(columns), "nothing drawn on the line's row")
                self.assertLess(MEMO_LEFT + columns.max(), MEMO_RIGHT - 1, "the line reaches the memo's edge")

    def test_a_bar_still_rewrites_its_line(self):
        self.click_bar("  ambient[0]:=", 99, 97, "right")
        wait_until(lambda: self.last_line("  ambient[0]:=") == "  ambient[0]:= 0.2;",
                   what="the ambient line to read 0.2")


class InCzech(test_texts.DrawnTexts):
    ENV = dict(CZECH, LOCPATH=os.environ.get("LOCPATH", ""))




if __name__ == "__main__":
    unittest.main()
