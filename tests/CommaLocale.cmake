# SPDX-License-Identifier: MIT
# A locale with a decimal comma, made from the locale sources into the build
# tree so that the system's own locales stay as they are; the tests that need
# it find it through LOCPATH (DUNREL_LOCALE_DIR).
find_program(LOCALEDEF localedef REQUIRED)
set(DUNREL_LOCALE_DIR ${CMAKE_CURRENT_BINARY_DIR}/locale)
add_custom_command(OUTPUT ${DUNREL_LOCALE_DIR}/de_DE.UTF-8/LC_NUMERIC
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${DUNREL_LOCALE_DIR}
                   COMMAND ${LOCALEDEF} -i de_DE -f UTF-8 ${DUNREL_LOCALE_DIR}/de_DE.UTF-8
                   COMMENT "Making the de_DE.UTF-8 locale for the comma tests")
add_custom_target(dunrel_comma_locale ALL DEPENDS ${DUNREL_LOCALE_DIR}/de_DE.UTF-8/LC_NUMERIC)
