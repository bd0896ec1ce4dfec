# SPDX-License-Identifier: MIT
# The cross-built tests: the toolkit-free units and the Win32 halves, run by
# CTest under Wine (the crosscompiling emulator) on private Xvfb servers, in
# a Wine prefix that the run makes first.

# Debian ships GoogleTest as source too; it is built here with the same compiler.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)

add_test(NAME wine_prefix COMMAND ${CMAKE_CURRENT_LIST_DIR}/make-wine-prefix.sh ${WINE_PREFIX})
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)

# One ctest entry under Wine: wine_entry(name program [ENVIRONMENT var=value...] [ARGS...]).
function(wine_entry name program)
  cmake_parse_arguments(E "" "" "ENVIRONMENT;ARGS" ${ARGN})
  add_test(NAME ${name} COMMAND ${program} ${E_ARGS})
  # One prefix, one Wine server: its programs take turns (see wine-run.sh).
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine_prefix TIMEOUT 300
                                          ENVIRONMENT "WINEPREFIX=${WINE_PREFIX};${E_ENVIRONMENT}")
endfunction()

#   dunrel_wine_test(name SOURCES... LINK... [ARGS...])  one program, one ctest entry.
function(dunrel_wine_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LINK;ARGS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # The tests of the Win32 halves see what the halves share, and the form layer's own headers.
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/support ${PROJECT_SOURCE_DIR}/src/os_services/win32/toolkit
                                             ${PROJECT_SOURCE_DIR}/src/forms/internal)
  target_link_libraries(${name} PRIVATE ${T_LINK} GTest::gtest_main GTest::gmock)
  wine_entry(${name} ${name} ARGS ${T_ARGS})
endfunction()

# dunrel.exe itself, end to end.
include(${CMAKE_CURRENT_LIST_DIR}/e2e/EndToEnd.cmake)

# dunrel.exe as a file: its resources read back through the Win32 API, and
# no debug sections, whose symbols lie beside it.
if(TARGET dunrel)
  dunrel_wine_test(program_resources SOURCES ${CMAKE_CURRENT_LIST_DIR}/program/ResourcesTest.cpp LINK version shell32
                   ARGS $<TARGET_FILE:dunrel> --gtest_filter=ProgramFile.*)
  file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright REGEX "^Copyright " LIMIT_COUNT 1)
  target_compile_definitions(program_resources PRIVATE DUNREL_VERSION="${PROJECT_VERSION}" DUNREL_COPYRIGHT="${copyright}"
                             DUNREL_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} DUNREL_VERSION_MINOR=${PROJECT_VERSION_MINOR}
                             DUNREL_VERSION_PATCH=${PROJECT_VERSION_PATCH})
  add_test(NAME program_stripped COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAM=$<TARGET_FILE:dunrel>
                                         -P ${CMAKE_CURRENT_LIST_DIR}/program/NoDebugSections.cmake)
  add_test(NAME program_built_elsewhere COMMAND ${CMAKE_CURRENT_LIST_DIR}/program/BuiltElsewhere.sh ${PROJECT_SOURCE_DIR}
                                                $<TARGET_FILE:dunrel> ${CMAKE_BUILD_TYPE})
  set_tests_properties(program_built_elsewhere PROPERTIES TIMEOUT 600 PROCESSORS 2)

  # The installer that make package-windows builds, made by CPack and run
  # silently under Wine: install, start, quit, uninstall.
  find_program(DUNREL_MAKENSIS makensis)
  if(DUNREL_MAKENSIS)
    add_test(NAME windows_installer_build COMMAND ${CMAKE_CPACK_COMMAND} -G NSIS
                                                  --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -B ${CMAKE_BINARY_DIR}/installer)
    set_tests_properties(windows_installer_build PROPERTIES FIXTURES_SETUP installer TIMEOUT 300)
    wine_entry(installer_resources program_resources
               ARGS ${CMAKE_BINARY_DIR}/installer/dunrel-${PROJECT_VERSION}-win64.exe --gtest_filter=InstallerFile.*)
    set_property(TEST installer_resources APPEND PROPERTY FIXTURES_REQUIRED installer)
    wine_entry(wine_installer ${DUNREL_HOST_PYTHON3} ARGS -m unittest -v test_installer
               ENVIRONMENT PYTHONPATH=${wine_e2e} PYTHONDONTWRITEBYTECODE=1 DUNREL_VERSION=${PROJECT_VERSION}
                           DUNREL_LOCPATH=${DUNREL_LOCALE_DIR}
                           DUNREL_WINDOW_PROBE=$<TARGET_FILE:WindowProbe>
                           DUNREL_INSTALLER=${CMAKE_BINARY_DIR}/installer/dunrel-${PROJECT_VERSION}-win64.exe)
    set_property(TEST wine_installer APPEND PROPERTY FIXTURES_REQUIRED installer)
    set_tests_properties(wine_installer PROPERTIES LABELS e2e)
  else()
    add_test(NAME wine_installer COMMAND ${CMAKE_COMMAND} -E echo "skipped: makensis (Debian: nsis) is not installed")
    set_tests_properties(wine_installer PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: ")
  endif()
endif()

file(GLOB geometry_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../Geometry/*.cpp)
dunrel_wine_test(Geometry SOURCES ${geometry_tests} LINK dunrel_geometry)

# The form layer's toolkit-free part: the same program as on Linux.
file(GLOB forms_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../forms/*.cpp)
dunrel_wine_test(forms SOURCES ${forms_tests} LINK dunrel_forms_toolkit_free)
target_include_directories(forms PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../support)

file(GLOB os_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/os_services/*.cpp)
dunrel_wine_test(os_services_win32 SOURCES ${os_tests} LINK dunrel_os opengl32 ARGS --gtest_filter=-PlantedGlu.*)
# A glu32.dll planted beside the test program: each case in a process of its own.
foreach(case APlainLoadByNameTakesIt TheLayersLoadTakesTheSystems AfterTheRestrictionAnyLoadTakesTheSystems)
  wine_entry(os_services_win32_planted_glu_${case} os_services_win32 ARGS --gtest_filter=PlantedGlu.${case})
endforeach()
# The catalog reader is the OS layer's own, not part of its interface.
target_include_directories(os_services_win32 PRIVATE ${PROJECT_SOURCE_DIR}/src/os_services/internal)

file(GLOB opengl_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/OpenGL/*.cpp)
dunrel_wine_test(OpenGL_win32 SOURCES ${opengl_tests} LINK dunrel_opengl opengl32 ARGS --gtest_filter=-GluDisabled.*)
wine_entry(OpenGL_win32_glu_disabled OpenGL_win32 ENVIRONMENT WINEDLLOVERRIDES=glu32=d
           ARGS --gtest_filter=GluDisabled.*)
# The partial OpenGL library of the loading tests, as a DLL beside the test.
add_library(dunrel_fake_gl SHARED ${CMAKE_CURRENT_LIST_DIR}/../OpenGL/FakeGL.c)
target_include_directories(dunrel_fake_gl PRIVATE ${PROJECT_SOURCE_DIR}/src/OpenGL)
set_target_properties(dunrel_fake_gl PROPERTIES OUTPUT_NAME dunrel-fake-gl PREFIX "")
add_dependencies(OpenGL_win32 dunrel_fake_gl)
add_dependencies(os_services_win32 dunrel_fake_gl)
target_compile_definitions(OpenGL_win32 PRIVATE DUNREL_FAKE_GL="$<TARGET_FILE_NAME:dunrel_fake_gl>")
set_target_properties(OpenGL_win32 os_services_win32 dunrel_fake_gl PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                      ${CMAKE_BINARY_DIR}/tests)

# The form layer's Win32 half: real windows, read back through the Win32 API.
file(GLOB forms_win32_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/forms/*.cpp)
dunrel_wine_test(forms_win32 SOURCES ${forms_win32_tests} LINK dunrel_forms)
target_include_directories(forms_win32 PRIVATE ${PROJECT_SOURCE_DIR}/src/forms/win32 ${CMAKE_CURRENT_LIST_DIR}/../support)
target_compile_definitions(forms_win32 PRIVATE DUNREL_ICON_PNG="${CMAKE_BINARY_DIR}/icons/128x128/dunrel.png")
