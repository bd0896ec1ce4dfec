# SPDX-License-Identifier: MIT
# The program as a page: dunrel.js and dunrel.wasm beside the page of our
# own (building straight to .html needs a minifier Debian lacks), its
# icon, its fonts and the licences, in DUNREL_WEB_SITE. No threads and no
# shared memory, so the page needs no special headers from its server.
set(page ${PROJECT_SOURCE_DIR}/src/forms/web/page)
set(dom_library ${PROJECT_SOURCE_DIR}/src/forms/web/Dom.js)
# Emscripten 3.1.25 renamed the stack's setting (Debian 12's is 3.1.6).
if(EMSCRIPTEN_VERSION VERSION_LESS 3.1.25)
  set(stack_setting -sTOTAL_STACK=1048576)
else()
  set(stack_setting -sSTACK_SIZE=1048576)
endif()
target_link_options(dunrel PRIVATE "--js-library=${dom_library}" -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
                    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web ${stack_setting})
set_target_properties(dunrel PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${DUNREL_WEB_SITE}
                                        LINK_DEPENDS ${dom_library})
add_custom_command(TARGET dunrel POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${DUNREL_WEB_SITE}/fonts
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page}/index.html ${DUNREL_WEB_SITE}/
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DUNREL_WINDOW_ICON_PNG}
                           ${DUNREL_WEB_SITE}/
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/LICENSE
                           ${DUNREL_WEB_SITE}/LICENSE.txt
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DUNREL_FONT_Regular} ${DUNREL_FONT_Bold}
                           ${DUNREL_WEB_SITE}/fonts/
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DUNREL_FONT_LICENCE}
                           ${DUNREL_WEB_SITE}/fonts/LICENSE.txt
                   VERBATIM)
