# SPDX-License-Identifier: MIT
# make package-windows: dunrel.exe with its licence and a short README, as a
# .zip and as a per-user installer made by NSIS (packaging/windows/ holds its
# script's template).
install(TARGETS dunrel RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/packaging/README.txt @ONLY NEWLINE_STYLE CRLF CONTENT
"Dunrel @PROJECT_VERSION@

Dunrel shows how OpenGL's light parameters act. One borderless window fills
the screen; behind a few floating panels a rippling, lit surface animates,
and scroll bars over a short code listing change every parameter of the one
light while the picture moves.

Run dunrel.exe; it needs nothing else. Keys: W, S, A, D walk (held), a drag
with the left mouse button turns the view, T goes back to the start view,
C shows the wire overlay, H, F, N, Z and M show or hide the panels, Q quits.

Dunrel is free software under the MIT licence: see LICENSE.txt.
")
install(FILES ${CMAKE_BINARY_DIR}/packaging/README.txt DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Dunrel)
set(CPACK_PACKAGE_VENDOR "The Dunrel developers")
set(CPACK_PACKAGE_FILE_NAME dunrel-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Dunrel)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Dunrel)
set(CPACK_NSIS_PACKAGE_NAME Dunrel)
set(CPACK_NSIS_DISPLAY_NAME Dunrel)
# The user's own programs folder: no elevation.
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(CPACK_NSIS_INSTALLED_ICON_NAME dunrel.exe)
set(CPACK_NSIS_MUI_ICON ${DUNREL_ICO})
set(CPACK_NSIS_MUI_UNIICON ${DUNREL_ICO})
set(CPACK_NSIS_URL_INFO_ABOUT "https://dunrel.example/")
set(CPACK_NSIS_COMPRESSOR lzma)
# Sharp at the screen's density rather than stretched by Windows; NSIS's
# pages follow the system's density, not each monitor's.
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# For the installer's version resource.
set(CPACK_DUNREL_COPYRIGHT "${DUNREL_COPYRIGHT}. MIT licence.")
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
include(CPack)
