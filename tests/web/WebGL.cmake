# SPDX-License-Identifier: MIT
# The picture in the browser against Mesa's: the capture of the scene's
# frames; web/picture.sh draws them again in Chromium and compares.
add_executable(dunrel_scene_capture ${CMAKE_CURRENT_LIST_DIR}/SceneCapture.cpp)
target_link_libraries(dunrel_scene_capture PRIVATE dunrel_main dunrel_test_window)
add_test(NAME web_picture COMMAND ${REPORT_SKIPS} ${CMAKE_CURRENT_LIST_DIR}/picture.sh
                                  $<TARGET_FILE:dunrel_scene_capture>)
set_tests_properties(web_picture PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)

# The browser's OpenGL short of its WebGL side, built for Linux: its
# quadrics against Mesa's GLU, which draws into the test program itself.
file(GLOB web_gl_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/os_services/web/gl/*.cpp)
list(FILTER web_gl_sources EXCLUDE REGEX "/Backend\\.cpp$")
file(GLOB web_gl_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../os_services/web/*.cpp)
add_executable(test_web_gl ${web_gl_sources} ${web_gl_tests})
target_include_directories(test_web_gl PRIVATE ${PROJECT_SOURCE_DIR}/src/os_services/web/gl
                                               ${PROJECT_SOURCE_DIR}/src/OpenGL)
set_target_properties(test_web_gl PROPERTIES ENABLE_EXPORTS ON)
target_link_libraries(test_web_gl PRIVATE GTest::gtest_main ${CMAKE_DL_LIBS})
add_test(NAME os_services/web COMMAND ${REPORT_SKIPS} $<TARGET_FILE:test_web_gl>)
set_tests_properties(os_services/web PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)
