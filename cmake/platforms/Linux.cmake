# SPDX-License-Identifier: MIT
# The packages of the Linux desktop halves: Xlib and its extensions,
# fontconfig and FLTK.
find_package(X11 REQUIRED)
find_package(Fontconfig REQUIRED)
# Debian's FLTK package names its library folder by this variable.
set(DEB_HOST_MULTIARCH ${CMAKE_LIBRARY_ARCHITECTURE})
find_package(FLTK CONFIG REQUIRED)
# Release builds carry their symbols too; the package splits them off.
string(APPEND CMAKE_C_FLAGS_RELEASE " -g")
string(APPEND CMAKE_CXX_FLAGS_RELEASE " -g")
