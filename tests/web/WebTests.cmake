# SPDX-License-Identifier: MIT
# The browser's suite: the page built into DUNREL_WEB_SITE, served on
# localhost and driven in a real headless Chromium through WebDriver. The
# suite is Python run on this host: the build's emulator, node, which CMake
# puts before every test command of a cross build, has no part in it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(CMAKE_CROSSCOMPILING_EMULATOR "")
add_test(NAME web_page COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/web/page_test.py
                               ${DUNREL_WEB_SITE})
set_tests_properties(web_page PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
