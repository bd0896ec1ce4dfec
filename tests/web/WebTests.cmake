# SPDX-License-Identifier: MIT
# The browser's suite: the page built into DUNREL_WEB_SITE, served on
# localhost and driven in a real headless Chromium through WebDriver. Python
# by its path, not its imported target, which the cross build would run
# under its emulator, node.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME web_page COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/web/page_test.py
                               ${DUNREL_WEB_SITE})
set_tests_properties(web_page PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
