// SPDX-License-Identifier: MIT
#include "Geometry.h"

#include <cmath>

namespace {

// Summed in double so that the rounding happens once, at the end.
double SumOfSquares(const float* v, int high) {
    double sum = 0.0;
    for (int i = 0; i <= high; ++i) sum += double(v[i]) * double(v[i]);
    return sum;
}

}  // namespace

float VecSquaredLength(const float* v, int high) { return float(SumOfSquares(v, high)); }

float VecLength(const float* v, int high) { return float(std::sqrt(SumOfSquares(v, high))); }

float VecNormalize(float* v, int high) {
    const float length = VecLength(v, high);
    if (length != 0.0f && !std::isnan(length)) {
        const float scale = 1.0f / length;
        for (int i = 0; i <= high; ++i) v[i] *= scale;
    }
    return length;
}
