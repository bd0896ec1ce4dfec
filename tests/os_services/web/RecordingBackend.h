// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "Backend.h"

namespace webgl::backend {

// One draw, its vertices in the order of its indices.
struct DrawCall {
    Mode mode;
    std::vector<Vertex> vertices;
};
extern std::vector<DrawCall> recordedDraws;

}  // namespace webgl::backend
