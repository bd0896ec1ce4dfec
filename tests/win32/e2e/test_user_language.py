# SPDX-License-Identifier: MIT
"""dunrel.exe's texts follow the user's display language: English from the
catalog built into the program, the design's Czech for a Czech user. Read
through the Win32 API, so the check holds whatever the memos' font does."""

import unittest

from wine_harness import WineTestCase, lines
from expected_texts import KEY_SUMMARY, LISTING, REFERENCE, english  # found through the harness's path
from test_window import KEY_MEMO, LISTING_BOX, LISTING_MEMO, REFERENCE_BOX, REFERENCE_MEMO, only_child

# Wine's display language is the one of the messages locale.
ENGLISH_USER = {"LC_MESSAGES": "en_US.UTF-8"}
CZECH_USER = {"LC_MESSAGES": "cs_CZ.UTF-8"}


class UserLanguage(WineTestCase):
    def texts(self, env):
        # Each language's program ends before the next starts, also when it fails.
        try:
            app = self.start_window(env=env)
            panels, _ = app.panels(self.main)
            return (lines(only_child(panels["pHelp"], KEY_MEMO)),
                    lines(only_child(only_child(panels["pManual"], REFERENCE_BOX), REFERENCE_MEMO)),
                    lines(only_child(only_child(panels["pSrc"], LISTING_BOX), LISTING_MEMO)))
        finally:
            self.doCleanups()

    def test_texts_follow_the_display_language(self):
        # The listing is code, the same in every language.
        for language, env, key_summary, reference in (
                ("English", ENGLISH_USER, english(KEY_SUMMARY), english(REFERENCE)),
                ("Czech", CZECH_USER, KEY_SUMMARY, REFERENCE)):
            with self.subTest(language=language):
                self.assertEqual(self.texts(env), (key_summary, reference, LISTING))
        self.assertNotEqual(english(KEY_SUMMARY), KEY_SUMMARY)


if __name__ == "__main__":
    unittest.main()
