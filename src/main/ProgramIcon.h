// SPDX-License-Identifier: MIT
// The program's icon as a PNG file, built into the binary.
#pragma once

#include <cstddef>

extern const unsigned char kProgramIcon[];
extern const std::size_t kProgramIconSize;
