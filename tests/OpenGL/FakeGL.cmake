# SPDX-License-Identifier: MIT
# The partial OpenGL library of the loading tests, and its path for them.
add_library(dunrel_fake_gl SHARED ${CMAKE_CURRENT_LIST_DIR}/FakeGL.c)
set_target_properties(dunrel_fake_gl PROPERTIES OUTPUT_NAME dunrel-fake-gl)
add_dependencies(test_OpenGL dunrel_fake_gl)
target_compile_definitions(test_OpenGL PRIVATE DUNREL_FAKE_GL="$<TARGET_FILE:dunrel_fake_gl>")
