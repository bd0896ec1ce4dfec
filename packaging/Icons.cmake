# SPDX-License-Identifier: MIT
# The program's one picture, data/icons/dunrel.png (128x128), scaled by
# ImageMagick at build time to the sizes of the hicolor theme, and for
# Windows into one .ico of the same sizes. No date chunks: two builds give
# the same bytes.
set(DUNREL_ICON_SIZES 16 24 32 48 64 128 256)
set(DUNREL_ICON_SOURCE ${PROJECT_SOURCE_DIR}/data/icons/dunrel.png)
find_program(DUNREL_CONVERT convert)
if(NOT DUNREL_CONVERT)
  # Only the icons need it; the program builds without.
  set(DUNREL_CONVERT ${CMAKE_COMMAND} -E echo "The icons need ImageMagick's convert (Debian: imagemagick)." COMMAND false)
endif()
set(DUNREL_CONVERT_PNG -strip -define png:exclude-chunks=date,time)

if(WIN32)
  set(DUNREL_ICO ${CMAKE_BINARY_DIR}/packaging/dunrel.ico)
  list(JOIN DUNREL_ICON_SIZES "," ico_sizes)
  add_custom_command(OUTPUT ${DUNREL_ICO}
                     COMMAND ${DUNREL_CONVERT} ${DUNREL_ICON_SOURCE} ${DUNREL_CONVERT_PNG}
                             -define icon:auto-resize=${ico_sizes} ${DUNREL_ICO}
                     DEPENDS ${DUNREL_ICON_SOURCE})
else()
  set(icons)
  foreach(size ${DUNREL_ICON_SIZES})
    set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/dunrel.png)
    add_custom_command(OUTPUT ${icon}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
                       COMMAND ${DUNREL_CONVERT} ${DUNREL_ICON_SOURCE} ${DUNREL_CONVERT_PNG}
                               -resize ${size}x${size} PNG32:${icon}
                       DEPENDS ${DUNREL_ICON_SOURCE})
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(dunrel_icons ALL DEPENDS ${icons})
endif()
