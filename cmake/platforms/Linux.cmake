# SPDX-License-Identifier: MIT
# The packages of the Linux desktop halves: Xlib and its extensions,
# fontconfig and FLTK.
find_package(X11 REQUIRED)
# The font thread uses the display the main thread uses. libX11 1.8 and
# later turn on Xlib's locking for every display by themselves; 1.8 also
# added XFreeThreads, which tells such a libX11 from an older one.
include(CheckSymbolExists)
set(CMAKE_REQUIRED_INCLUDES ${X11_INCLUDE_DIR})
set(CMAKE_REQUIRED_LIBRARIES ${X11_X11_LIB})
check_symbol_exists(XFreeThreads X11/Xlib.h DUNREL_LIBX11_THREADS_ON)
unset(CMAKE_REQUIRED_INCLUDES)
unset(CMAKE_REQUIRED_LIBRARIES)
if(NOT DUNREL_LIBX11_THREADS_ON)
  message(FATAL_ERROR "Dunrel needs libX11 1.8 or later, which makes displays safe for threads by itself")
endif()
find_package(Fontconfig REQUIRED)
# Debian's FLTK package names its library folder by this variable.
set(DEB_HOST_MULTIARCH ${CMAKE_LIBRARY_ARCHITECTURE})
find_package(FLTK CONFIG REQUIRED)
