# SPDX-License-Identifier: MIT
# Chooses the build's platform from the table in Platforms.cmake and sets
# DUNREL_<FIELD> for each of its fields, and DUNREL_PLATFORM for its name.
set(dunrel_platform_fields OS FORMS FORMS_NO_TOOLKIT OS_LINK FORMS_LINK OPENGL_DEFINITIONS DEFINITIONS SETUP CATALOGS
                           EXECUTABLE PROGRAM TESTS TEST_DISPLAY INSTALL BENCH HOST_TESTS
                           PLATFORM_PATTERN TOOLKIT_PATTERN)

# DUNREL_HALVES: the folder names of every entry's halves, for the check
# that nothing outside them names a platform.
macro(dunrel_platform name)
  cmake_parse_arguments(P "" "SYSTEM" "${dunrel_platform_fields}" ${ARGN})
  foreach(folder IN LISTS P_OS P_FORMS)
    get_filename_component(half ${folder} NAME)
    list(APPEND DUNREL_HALVES ${half})
  endforeach()
  if(NOT DUNREL_PLATFORM AND P_SYSTEM STREQUAL CMAKE_SYSTEM_NAME)
    set(DUNREL_PLATFORM ${name})
    foreach(field IN LISTS dunrel_platform_fields)
      set(DUNREL_${field} ${P_${field}})
    endforeach()
  endif()
endmacro()

unset(DUNREL_PLATFORM)
set(DUNREL_HALVES "")
include(${CMAKE_CURRENT_LIST_DIR}/Platforms.cmake)
if(NOT DUNREL_PLATFORM)
  message(FATAL_ERROR "No platform of cmake/Platforms.cmake builds for ${CMAKE_SYSTEM_NAME}")
endif()
list(REMOVE_DUPLICATES DUNREL_HALVES)
message(STATUS "Platform: ${DUNREL_PLATFORM} (${DUNREL_OS} under ${DUNREL_FORMS})")
