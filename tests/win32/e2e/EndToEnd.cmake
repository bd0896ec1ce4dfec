# SPDX-License-Identifier: MIT
# The end-to-end cases: dunrel.exe under Wine on private X servers, driven by
# real X input, its windows read back through the Win32 API by WindowProbe
# in the same prefix. One entry per case, as in the Linux suite, whose
# harness and case lister they share. Included by WindowsTests.cmake.
if(TARGET dunrel)
  add_executable(WindowProbe ${CMAKE_CURRENT_LIST_DIR}/WindowProbe.cpp)
  add_library(planted_opengl SHARED ${CMAKE_CURRENT_LIST_DIR}/PlantedOpenGL.c)
  set_target_properties(planted_opengl PROPERTIES PREFIX "")
  set(wine_e2e ${CMAKE_CURRENT_LIST_DIR})
  # The system's Python, which has Debian's numpy.
  find_program(DUNREL_HOST_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  file(GLOB wine_e2e_sources CONFIGURE_DEPENDS ${wine_e2e}/*.py)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${wine_e2e_sources})
  include(${CMAKE_CURRENT_LIST_DIR}/../../e2e/ListCases.cmake)
  e2e_case_ids(ids ${DUNREL_HOST_PYTHON3} ${wine_e2e} test_window test_input test_error_box test_user_language
    test_high_density test_drawn test_library_search test_display_change test_one_step test_densities)
  foreach(id ${ids})
    string(REGEX REPLACE "^[^.]+\\.(.*)$" "\\1" case ${id})
    wine_entry(wine_e2e.${case} ${DUNREL_HOST_PYTHON3} ARGS -m unittest -v ${id}
               ENVIRONMENT PYTHONPATH=${wine_e2e} PYTHONDONTWRITEBYTECODE=1
                           DUNREL_EXE=$<TARGET_FILE:dunrel> DUNREL_WINDOW_PROBE=$<TARGET_FILE:WindowProbe>
                           DUNREL_PLANTED_OPENGL=$<TARGET_FILE:planted_opengl>
                           DUNREL_LOCPATH=${DUNREL_LOCALE_DIR} DUNREL_CATALOG_DIR=${DUNREL_CATALOG_DIR})
    # A skipped case shows as skipped, not as passed.
    set_tests_properties(wine_e2e.${case} PROPERTIES LABELS e2e SKIP_REGULAR_EXPRESSION "\\.\\.\\. skipped ")
  endforeach()
endif()
