# SPDX-License-Identifier: MIT
# The platforms the program builds for, one entry each. An entry names:
#   SYSTEM       the CMAKE_SYSTEM_NAME it is chosen for
#   OS           the OS layer's half: its folders under src/; in the first,
#                include/ holds what every layer sees of the half (its error
#                codes, its GL headers and libraries), toolkit/ what the form
#                layer's half alone sees
#   FORMS        the form layer's half: its folders under src/
#   FORMS_NO_TOOLKIT  folders of the form layer's half that use no toolkit,
#                also linked by the form layer's toolkit-free tests
#   OS_LINK, FORMS_LINK   the libraries each half links
#   OPENGL_DEFINITIONS    what the system's GL headers need to be included alone
#   DEFINITIONS  compile definitions for every file of the build
#   SETUP        scripts that find the platform's packages, before src/
#   CATALOGS     installed: beside the program, read at run time; embedded: built in
#   EXECUTABLE   the program's add_executable options
#   PROGRAM      scripts run once the program's target exists
#   TESTS        the script that registers the platform's own suite; empty
#                for the host's suite in tests/, run on a private display
#   TEST_DISPLAY the command that runs a test on a private display
#   INSTALL      scripts for the platform's install and package
#   BENCH        the benchmarks' folder, where there are any
#   HOST_TESTS   scripts that add to the host's suite the tests of another
#                platform's parts this host can check (the browser's OpenGL
#                against Mesa)
#   PLATFORM_PATTERN  a regex of the platform's own headers and libraries,
#                which only the halves use; the layers test checks it
#   TOOLKIT_PATTERN   the same for the form layer's toolkit, which the OS
#                layer does not use either
# Nothing outside this file and the halves' folders names a platform: a new
# half is its folders and one more entry here.

dunrel_platform(linux
  SYSTEM Linux
  OS os_services/x11 os_services/emulated
  FORMS forms/fltk
  FORMS_NO_TOOLKIT forms/desktop
  OS_LINK X11::X11 X11::Xrandr Fontconfig::Fontconfig ${CMAKE_DL_LIBS} Threads::Threads
  FORMS_LINK fltk fltk_images
  SETUP cmake/platforms/Linux.cmake cmake/Hardening.cmake
  CATALOGS installed
  TEST_DISPLAY scripts/with-xvfb.sh
  INSTALL packaging/Install.cmake packaging/DebianPackage.cmake
  BENCH bench
  HOST_TESTS tests/web/WebGL.cmake
  PLATFORM_PATTERN "/X11/|/FL/|/GL/glx|/fontconfig/|^X11::|^Fontconfig::|^fltk"
  TOOLKIT_PATTERN "/FL/|^fltk")

dunrel_platform(windows
  SYSTEM Windows
  OS os_services/win32
  FORMS forms/win32
  FORMS_NO_TOOLKIT forms/desktop
  OS_LINK gdi32 user32 Threads::Threads
  FORMS_LINK user32 gdi32
  # Without these the Win32 GL headers include windows.h, and with it its
  # macros, into every file of the OpenGL layer; GLAPIENTRY is Mesa's name.
  OPENGL_DEFINITIONS "WINGDIAPI=__declspec(dllimport)" APIENTRY=__stdcall CALLBACK=__stdcall
                     GLAPIENTRY=__stdcall
  # Every file that includes windows.h wants it without the rarely used parts
  # and without its min and max macros, which break std::min and std::max.
  DEFINITIONS WIN32_LEAN_AND_MEAN NOMINMAX
  SETUP cmake/platforms/Windows.cmake
  CATALOGS embedded
  # A program of the window subsystem: no console opens with it.
  EXECUTABLE WIN32
  PROGRAM packaging/WindowsProgram.cmake
  TESTS tests/win32/WindowsTests.cmake
  PLATFORM_PATTERN "/windows\\.h|^opengl32|^gdi32|^user32"
  TOOLKIT_PATTERN "^user32")

dunrel_platform(web
  SYSTEM Emscripten
  OS os_services/web os_services/web/gl os_services/emulated
  FORMS forms/web
  SETUP cmake/platforms/Web.cmake
  CATALOGS embedded
  PROGRAM cmake/platforms/WebPage.cmake
  TESTS tests/web/WebTests.cmake
  PLATFORM_PATTERN "/emscripten/|/emscripten\\.h|/GLES|/webgl"
  TOOLKIT_PATTERN "/emscripten/html5\\.h")
