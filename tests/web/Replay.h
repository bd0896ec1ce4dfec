// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// Makes the calls of a captured frame through the browser's OpenGL, which
// must be attached to the current context. Null when all were made, else
// what went wrong.
const char* ReplayCalls(const unsigned char* data, std::size_t size);
