# SPDX-License-Identifier: MIT
# The program's icon, drawn once as data/icons/dunrel.svg and rasterised by
# librsvg's rsvg-convert at build time: every size of the hicolor theme, the
# PNG built into the program for its window, and on Windows one .ico of the
# same sizes (its 256-pixel image PNG-compressed). rsvg-convert writes no
# date into a PNG: two builds give the same bytes.
set(DUNREL_ICON_SIZES 16 24 32 48 64 128 256)
set(DUNREL_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/dunrel.svg)
find_program(DUNREL_RSVG_CONVERT rsvg-convert)
if(NOT DUNREL_RSVG_CONVERT)
  set(DUNREL_RSVG_CONVERT ${CMAKE_COMMAND} -E echo "The icons need rsvg-convert (Debian: librsvg2-bin)." COMMAND false)
endif()

set(DUNREL_ICON_PNGS)
foreach(size ${DUNREL_ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/dunrel.png)
  # Drawn at each size from the vector source, not scaled from one picture.
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
                     COMMAND ${DUNREL_RSVG_CONVERT} --width ${size} --height ${size} --output ${icon}
                             ${DUNREL_ICON_SVG}
                     DEPENDS ${DUNREL_ICON_SVG} VERBATIM)
  list(APPEND DUNREL_ICON_PNGS ${icon})
endforeach()
# The window's icon: the 128-pixel image.
set(DUNREL_WINDOW_ICON_PNG ${CMAKE_BINARY_DIR}/icons/128x128/dunrel.png)

if(WIN32)
  find_program(DUNREL_CONVERT convert)
  if(NOT DUNREL_CONVERT)
    set(DUNREL_CONVERT ${CMAKE_COMMAND} -E echo "The .ico needs ImageMagick's convert (Debian: imagemagick)." COMMAND false)
  endif()
  set(DUNREL_ICO ${CMAKE_BINARY_DIR}/packaging/dunrel.ico)
  # ImageMagick writes every image as a bitmap, which every Windows reads;
  # the 256-pixel one then goes in as its PNG, as Windows Vista and later
  # read it.
  find_program(DUNREL_PYTHON3 python3 REQUIRED)
  add_custom_command(OUTPUT ${DUNREL_ICO}
                     COMMAND ${DUNREL_CONVERT} ${DUNREL_ICON_PNGS} ${DUNREL_ICO}
                     COMMAND ${DUNREL_PYTHON3} ${PROJECT_SOURCE_DIR}/scripts/ico-png.py ${DUNREL_ICO}
                             ${CMAKE_BINARY_DIR}/icons/256x256/dunrel.png
                     DEPENDS ${DUNREL_ICON_PNGS} ${PROJECT_SOURCE_DIR}/scripts/ico-png.py VERBATIM)
else()
  foreach(size ${DUNREL_ICON_SIZES})
    install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/dunrel.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(dunrel_icons ALL DEPENDS ${DUNREL_ICON_PNGS})
endif()
