# SPDX-License-Identifier: MIT
# The browser build: WebAssembly from Emscripten, drawn with WebGL 2. The
# program throws and catches C++ exceptions, with WebAssembly's own.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Where the page is put together: a static folder any web server serves.
set(DUNREL_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "The folder the page is built into")
# The page ships Debian's Liberation Sans, under its own licence.
set(liberation /usr/share/fonts/truetype/liberation)
foreach(face Regular Bold)
  find_file(DUNREL_FONT_${face} LiberationSans-${face}.ttf PATHS ${liberation} NO_CMAKE_FIND_ROOT_PATH
            NO_DEFAULT_PATH REQUIRED)
endforeach()
find_file(DUNREL_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-liberation NO_CMAKE_FIND_ROOT_PATH
          NO_DEFAULT_PATH REQUIRED)
# Debian 12's Emscripten (3.1.6, clang 14) warns on every letter used as an
# index into the key table (Keys['W']); a character literal is never
# negative, and later clangs no longer warn on one.
if(EMSCRIPTEN_VERSION VERSION_LESS 3.1.25)
  add_compile_options(-Wno-char-subscripts)
endif()
