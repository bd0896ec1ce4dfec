# SPDX-License-Identifier: MIT
# The locales the tests run the program in, made from the locale sources into
# the build tree so that the system's own locales stay as they are; the tests
# that need them find them through LOCPATH (DUNREL_LOCALE_DIR): one with a
# decimal comma, and an English and a Czech one for the texts' language.
find_program(LOCALEDEF localedef REQUIRED)
set(DUNREL_LOCALE_DIR ${CMAKE_CURRENT_BINARY_DIR}/locale)
set(made "")
foreach(locale de_DE en_US cs_CZ)
  set(output ${DUNREL_LOCALE_DIR}/${locale}.UTF-8/LC_NUMERIC)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${DUNREL_LOCALE_DIR}
                     COMMAND ${LOCALEDEF} -i ${locale} -f UTF-8 ${DUNREL_LOCALE_DIR}/${locale}.UTF-8
                     COMMENT "Making the ${locale}.UTF-8 locale for the tests")
  list(APPEND made ${output})
endforeach()
add_custom_target(dunrel_test_locales ALL DEPENDS ${made})
