# SPDX-License-Identifier: MIT
# make package-windows: dunrel.exe with its licence and a short README, as a
# .zip and as a per-user installer made by NSIS (packaging/windows/ holds its
# script's template).
install(TARGETS dunrel RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
# README.txt tells the keys from data/keys.tsv, as README.md's table does.
find_program(DUNREL_PYTHON3 python3 REQUIRED)
set(readme_txt ${CMAKE_BINARY_DIR}/packaging/README.txt)
add_custom_command(OUTPUT ${readme_txt}
                   COMMAND ${DUNREL_PYTHON3} ${PROJECT_SOURCE_DIR}/scripts/keys.py readme-txt ${readme_txt}
                           ${PROJECT_VERSION}
                   DEPENDS ${PROJECT_SOURCE_DIR}/scripts/keys.py ${PROJECT_SOURCE_DIR}/data/keys.tsv VERBATIM)
add_custom_target(dunrel_readme_txt ALL DEPENDS ${readme_txt})
add_dependencies(dunrel dunrel_readme_txt)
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
set(CPACK_NSIS_URL_INFO_ABOUT "${DUNREL_HOMEPAGE}")
set(CPACK_NSIS_COMPRESSOR lzma)
# Sharp at the screen's density rather than stretched by Windows; NSIS's
# pages follow the system's density, not each monitor's.
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# For the installer's version resource.
set(CPACK_DUNREL_COPYRIGHT "${DUNREL_COPYRIGHT}")
# The installer's picture on its first and last pages, the size NSIS lays
# them out for: the program's mark on its own dark ground.
set(CPACK_DUNREL_WIZARD_BITMAP ${CMAKE_BINARY_DIR}/packaging/wizard.bmp)
add_custom_command(OUTPUT ${CPACK_DUNREL_WIZARD_BITMAP}
                   COMMAND ${DUNREL_CONVERT} -size 164x314 xc:#10161f
                           ${DUNREL_WINDOW_ICON_PNG} -gravity north -geometry +0+64 -composite
                           BMP3:${CPACK_DUNREL_WIZARD_BITMAP}
                   DEPENDS ${DUNREL_WINDOW_ICON_PNG} VERBATIM)
add_custom_target(dunrel_wizard_bitmap ALL DEPENDS ${CPACK_DUNREL_WIZARD_BITMAP})
add_dependencies(dunrel dunrel_wizard_bitmap)
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
include(CPack)
