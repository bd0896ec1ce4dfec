// SPDX-License-Identifier: MIT
// 4 x 4 matrices as OpenGL keeps them: column-major floats, each operation
// multiplying the current matrix on the right.
#pragma once

namespace webgl {

struct Matrix {
    float m[16];  // m[column * 4 + row]

    static Matrix Identity();
    // The matrices of glRotatef, glTranslatef, glScalef and glFrustum.
    static Matrix Rotation(float degrees, float x, float y, float z);
    static Matrix Translation(float x, float y, float z);
    static Matrix Scaling(float x, float y, float z);
    static Matrix Frustum(double left, double right, double bottom, double top, double zNear, double zFar);

    Matrix operator*(const Matrix& b) const;
    // The point (x, y, z, w) transformed.
    void Transform(const float in[4], float out[4]) const;
    // The upper 3 x 3 part inverted and transposed: what normals are
    // transformed by. Column-major into out[9]; zero when singular.
    void NormalMatrix(float out[9]) const;
};

}  // namespace webgl
