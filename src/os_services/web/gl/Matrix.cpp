// SPDX-License-Identifier: MIT
#include "Matrix.h"

#include <cmath>
#include <numbers>

namespace webgl {

Matrix Matrix::Identity() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }

// The axis may have any length, since it is scaled to a unit vector before use. The sums run in
// double and are rounded to float only when stored. For 90 degrees about z, c is about 0 and s and
// t about 1, so m[1] is 1 and m[4] is -1, which takes +x to +y.
Matrix Matrix::Rotation(float degrees, float x, float y, float z) {
    const double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
    // No axis, no turn; Mesa does the same.
    if (length <= 1.0e-4) return Identity();
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    const double ux = x / length, uy = y / length, uz = z / length;
    Matrix r = Identity();
    r.m[0] = float(ux * ux * t + c);
    r.m[1] = float(uy * ux * t + uz * s);
    r.m[2] = float(ux * uz * t - uy * s);
    r.m[4] = float(ux * uy * t - uz * s);
    r.m[5] = float(uy * uy * t + c);
    r.m[6] = float(uy * uz * t + ux * s);
    r.m[8] = float(ux * uz * t + uy * s);
    r.m[9] = float(uy * uz * t - ux * s);
    r.m[10] = float(uz * uz * t + c);
    return r;
}

Matrix Matrix::Translation(float x, float y, float z) {
    Matrix r = Identity();
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Matrix Matrix::Scaling(float x, float y, float z) {
    Matrix r = Identity();
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

// Equal bounds would divide by zero here; glFrustum turns them away before calling.
Matrix Matrix::Frustum(double l, double r, double b, double t, double n, double f) {
    Matrix p = {};
    p.m[0] = float(2 * n / (r - l));
    p.m[5] = float(2 * n / (t - b));
    p.m[8] = float((r + l) / (r - l));
    p.m[9] = float((t + b) / (t - b));
    p.m[10] = float(-(f + n) / (f - n));
    // Clip w becomes -z of the eye point, as m[15] stays 0. With n = 1 and f = 3, m[10] is -2 and
    // m[14] is -3, so z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1.
    p.m[11] = -1;
    p.m[14] = float(-2 * f * n / (f - n));
    return p;
}

Matrix Matrix::operator*(const Matrix& b) const {
    // A separate result keeps both operands intact while they are read, so a caller may assign it
    // back to either.
    Matrix r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * b.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    return r;
}

// out must not overlap in, which is read again for each row.
void Matrix::Transform(const float in[4], float out[4]) const {
    for (int row = 0; row < 4; ++row)
        out[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
}

void Matrix::NormalMatrix(float out[9]) const {
    // a[row][col] of the upper 3 x 3 part.
    auto a = [this](int row, int col) { return double(m[col * 4 + row]); };
    // Taking the columns in cyclic order builds the cofactor's sign in, so c01 needs no extra
    // minus.
    const double c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    const double c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    const double c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const double det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    if (det == 0) {
        for (int i = 0; i < 9; ++i) out[i] = 0;
        return;
    }
    // The inverse's transpose is the cofactor matrix over the determinant.
    const double cof[9] = {c00,
                           c01,
                           c02,
                           a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2),
                           a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0),
                           a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1),
                           a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1),
                           a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2),
                           a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)};
    // cof is row by row and out column by column; with the indices of out swapped, this would give
    // the plain inverse. Scaling(2, 1, 1) has det 2 and cof[0] 1, so out[0] is 0.5.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) out[col * 3 + row] = float(cof[row * 3 + col] / det);
}

}  // namespace webgl
