# SPDX-License-Identifier: MIT
# The Windows build, cross-built with mingw-w64.
# Release builds carry their symbols too; the package keeps them beside the
# program, in dunrel.exe.debug.
string(APPEND CMAKE_C_FLAGS_RELEASE " -g")
string(APPEND CMAKE_CXX_FLAGS_RELEASE " -g")
# The debug information names the trees by fixed names, so that the debug
# file, and the CRC of it in the program's debug link, are the same bytes
# from any folder. The last map that matches wins: the build tree's.
add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=. -fdebug-prefix-map=${PROJECT_BINARY_DIR}=build-windows)
