// SPDX-License-Identifier: MIT
// Vectors of the scene and helpers over float arrays. The helpers take the
// first element and the index of the last one (its high index), not a count.
#pragma once

#include <array>

struct TVector3f {
    float x, y, z;
};
static_assert(sizeof(TVector3f) == 3 * sizeof(float));

using TVector4f = std::array<float, 4>;

float VecSquaredLength(const float* v, int high);
float VecLength(const float* v, int high);
// Scales v to unit length unless its length is zero or not a number;
// returns the length.
float VecNormalize(float* v, int high);
