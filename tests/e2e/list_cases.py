# SPDX-License-Identifier: MIT
"""Prints the id of every test case in the named modules or classes, one a
line, for the build to register each as a test of its own."""

import sys
import unittest


def case_ids(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from case_ids(item)
        else:
            yield item.id()


if __name__ == "__main__":
    for name in sys.argv[1:]:
        for case in case_ids(unittest.defaultTestLoader.loadTestsFromName(name)):
            print(case)
