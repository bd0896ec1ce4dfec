# SPDX-License-Identifier: MIT
# Installs as a desktop program: the binary, its menu entry, icons in the
# hicolor theme's sizes, software-centre metainfo, the man page and, for the
# package, the licence and changelog where Debian keeps them. The package is
# native, made from the project's own tree with its version unrevised, so its
# changelog is changelog.gz, not changelog.Debian.gz.
include(GNUInstallDirs)

set(DUNREL_MAINTAINER "Dunrel maintainers <maintainers@dunrel.example>")
# One date for the changelog, the man page and the metainfo's release:
# string(TIMESTAMP) takes SOURCE_DATE_EPOCH when it is set.
string(TIMESTAMP DUNREL_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP DUNREL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS dunrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging}/dunrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Software centres fetch the screenshot from the web: where the repository's
# data/screenshots/dunrel.png is published.
set(DUNREL_SCREENSHOT_URL "${DUNREL_HOMEPAGE}screenshots/dunrel.png"
    CACHE STRING "Web address of the published screenshot")
configure_file(${packaging}/example.dunrel.Dunrel.metainfo.xml.in ${generated}/example.dunrel.Dunrel.metainfo.xml @ONLY)
install(FILES ${generated}/example.dunrel.Dunrel.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Debian's machine-readable copyright file, made from the repository's
# LICENSE: its year and holder, and its text, which DEP-5 calls Expat
# ("MIT" names several licences there).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
if(NOT license_text MATCHES "^MIT License\n\nCopyright \\(c\\) ([0-9][^\n]*)\n\n")
  message(FATAL_ERROR "LICENSE does not start with the MIT licence's title and copyright line")
endif()
set(license_copyright ${CMAKE_MATCH_1})
# The text after the title and copyright lines; blank lines as " .".
string(REGEX REPLACE "^MIT License\n\nCopyright [^\n]*\n\n" "" license_text "${license_text}")
string(STRIP "${license_text}" license_text)
string(REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text "${license_text}")
file(CONFIGURE OUTPUT ${generated}/copyright @ONLY CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Dunrel
Upstream-Contact: @DUNREL_MAINTAINER@
Source: @DUNREL_HOMEPAGE@

Files: *
Copyright: @license_copyright@
License: Expat

License: Expat
 @license_text@
")
install(FILES ${generated}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

file(CONFIGURE OUTPUT ${generated}/changelog @ONLY CONTENT
"dunrel (@PROJECT_VERSION@) unstable; urgency=medium

  * Dunrel @PROJECT_VERSION@, built from the project's own tree.

 -- @DUNREL_MAINTAINER@  @DUNREL_CHANGELOG_DATE@
")
configure_file(${packaging}/dunrel.1 ${generated}/dunrel.1 @ONLY)

# Compressed with no name or time stamp in the header, so that two builds
# give the same bytes.
find_program(DUNREL_GZIP gzip REQUIRED)
set(compressed)
foreach(file changelog dunrel.1)
  add_custom_command(OUTPUT ${generated}/${file}.gz
                     COMMAND ${DUNREL_GZIP} -9nfk ${generated}/${file}
                     DEPENDS ${generated}/${file})
  list(APPEND compressed ${generated}/${file}.gz)
endforeach()
add_custom_target(dunrel_compressed_docs ALL DEPENDS ${compressed})
add_dependencies(dunrel dunrel_compressed_docs)
install(FILES ${generated}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${generated}/dunrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
