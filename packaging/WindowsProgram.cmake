# SPDX-License-Identifier: MIT
# dunrel.exe as a Windows program: its icon, version and manifest as
# resources built by windres, and in an optimised build stripped, its symbols
# kept beside it in dunrel.exe.debug, which a debugger finds by the link.
enable_language(RC)
# The program's and the installer's copyright line is the licence's own.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE DUNREL_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT DUNREL_COPYRIGHT)
  message(FATAL_ERROR "LICENSE has no line that starts with Copyright")
endif()
string(APPEND DUNREL_COPYRIGHT ". MIT licence.")
set(DUNREL_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/dunrel.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/dunrel.rc.in ${CMAKE_BINARY_DIR}/packaging/dunrel.rc @ONLY)
target_sources(dunrel PRIVATE ${CMAKE_BINARY_DIR}/packaging/dunrel.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/packaging/dunrel.rc PROPERTIES
                            OBJECT_DEPENDS "${DUNREL_ICO};${DUNREL_MANIFEST}")

set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_custom_command(TARGET dunrel POST_BUILD
                   COMMAND "$<${optimised}:${CMAKE_OBJCOPY};--only-keep-debug;$<TARGET_FILE:dunrel>;$<TARGET_FILE:dunrel>.debug>"
                   COMMAND "$<${optimised}:${CMAKE_STRIP};--strip-all;$<TARGET_FILE:dunrel>>"
                   COMMAND "$<${optimised}:${CMAKE_OBJCOPY};--add-gnu-debuglink=$<TARGET_FILE:dunrel>.debug;$<TARGET_FILE:dunrel>>"
                   COMMAND_EXPAND_LISTS VERBATIM)

include(${PROJECT_SOURCE_DIR}/packaging/WindowsPackage.cmake)
