# SPDX-License-Identifier: MIT
# The packages of the Linux desktop halves: Xlib and its extensions,
# fontconfig and FLTK.
find_package(X11 REQUIRED)
find_package(Fontconfig REQUIRED)
# Debian's FLTK package names its library folder by this variable.
set(DEB_HOST_MULTIARCH ${CMAKE_LIBRARY_ARCHITECTURE})
find_package(FLTK CONFIG REQUIRED)
