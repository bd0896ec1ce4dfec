# SPDX-License-Identifier: MIT
# make package: a .deb whose Depends come from the libraries the binary links,
# and its debug package with the symbols split off the shipped binary.
# OpenGL and GLU are opened at run time, which dpkg-shlibdeps cannot see, the
# panels are laid out for the Liberation fonts' metrics, and the icons go into
# the hicolor theme, whose index the icon cache needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dunrel)
set(CPACK_PACKAGE_CONTACT "${DUNREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DUNREL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${DUNREL_SUMMARY}")
# CPack puts the summary above this as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Dunrel is an interactive demonstration of fixed-function OpenGL lighting,
for people learning how the light parameters of OpenGL act. It fills the
screen with a rippling, lit surface between two walls and a marker where
the light stands. Scroll bars over a short code listing change every
parameter of the one light while the picture moves, and each rewrites its
line, so the listing always reads as the code behind the picture.
.
W, S, A and D walk, a drag with the left mouse button turns the view and T
goes back to the start view; C shows the wire overlay; H, F, N, Z and M show
or hide the key summary, frame rate, title, listing and reference panels;
Q quits.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DUNREL_HOMEPAGE}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libglu1-mesa, fonts-liberation, hicolor-icon-theme")
# CPack splits the symbols off and strips the binary itself; with
# CPACK_STRIP_FILES it would find nothing left to split.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/Repack.cmake)
include(CPack)
