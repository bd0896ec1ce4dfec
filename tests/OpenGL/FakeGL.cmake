# SPDX-License-Identifier: MIT
# The partial libraries of the loading tests and of the end-to-end suite.
function(dunrel_fake_library target)
  add_library(${target} SHARED ${CMAKE_CURRENT_LIST_DIR}/FakeGL.c)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/OpenGL)
endfunction()
dunrel_fake_library(dunrel_fake_gl)
set_target_properties(dunrel_fake_gl PROPERTIES OUTPUT_NAME dunrel-fake-gl)
# A GLU that lacks one entry the program calls, under the name the program
# loads, in a folder of its own for LD_LIBRARY_PATH.
dunrel_fake_library(dunrel_glu_without_sphere)
target_compile_definitions(dunrel_glu_without_sphere PRIVATE gluSphere=dunrel_left_out_gluSphere)
set_target_properties(dunrel_glu_without_sphere PROPERTIES OUTPUT_NAME GLU SUFFIX .so.1
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/glu-without-sphere)
add_dependencies(test_OpenGL dunrel_fake_gl dunrel_glu_without_sphere)
target_compile_definitions(test_OpenGL PRIVATE DUNREL_FAKE_GL="$<TARGET_FILE:dunrel_fake_gl>"
                           DUNREL_GLU_WITHOUT_SPHERE="$<TARGET_FILE:dunrel_glu_without_sphere>"
                           DUNREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}/src")
