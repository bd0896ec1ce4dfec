// SPDX-License-Identifier: MIT
// The matrix stacks as the program reads them back with glGetFloatv.
#include <gtest/gtest.h>

#include "Entries.h"
#include "State.h"

namespace {

namespace gl = webgl::entry;

// Drives the matrix entry points and compares what glGetFloatv reads back with sixteen expected
// values in column order, so elements 12 to 14 are the translation. The fixture resets the shared
// GL state before each test, and glMatrixMode picks the stack that the following calls change. The
// tolerance of 1e-6 absorbs the rounding of sines, cosines and divisions.
void ExpectMatrix(GLenum which, const std::array<float, 16>& expected) {
    float m[16];
    gl::glGetFloatv(which, m);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], expected[i], 1e-6) << "element " << i;
}

constexpr std::array<float, 16> kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

class Matrices : public ::testing::Test {
protected:
    void SetUp() override { webgl::ResetState(); }
};

TEST_F(Matrices, OperationsMultiplyOnTheRightInColumnOrder) {
    gl::glMatrixMode(GL_MODELVIEW);
    gl::glRotatef(90, 0, 1, 0);  // x goes to -z, z to x
    ExpectMatrix(GL_MODELVIEW_MATRIX, {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1});
    gl::glTranslatef(1, 2, 3);  // in the turned frame: (3, 2, -1)
    ExpectMatrix(GL_MODELVIEW_MATRIX, {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 3, 2, -1, 1});
    // Scales the first three columns and leaves the translation alone: the third column (1, 0, 0)
    // becomes (4, 0, 0).
    gl::glScalef(2, 3, 4);
    ExpectMatrix(GL_MODELVIEW_MATRIX, {0, 0, -2, 0, 0, 3, 0, 0, 4, 0, 0, 0, 3, 2, -1, 1});
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
    // Moves 5 along the current x column (0, 0, -2), so z goes from -1 to -1 + 5 * -2 = -11.
    gl::glMultMatrixf(m);
    ExpectMatrix(GL_MODELVIEW_MATRIX, {0, 0, -2, 0, 0, 3, 0, 0, 4, 0, 0, 0, 3, 2, -11, 1});
    gl::glRotatef(45, 0, 0, 0);  // no axis: no turn
    ExpectMatrix(GL_MODELVIEW_MATRIX, {0, 0, -2, 0, 0, 3, 0, 0, 4, 0, 0, 0, 3, 2, -11, 1});
}

TEST_F(Matrices, FrustumOfAnEightHundredBySixHundredView) {
    gl::glMatrixMode(GL_PROJECTION);
    gl::glFrustum(-0.05 / 600 * 800, 0.05 / 600 * 800, -0.05, 0.05, 0.1, 200.0);
    const float n = 0.1f, f = 200;
    // Element 0 is 2n / (right - left) = 0.2 / 0.1333 = 1.5, and element 5 is 0.2 / 0.1 = 2.
    ExpectMatrix(GL_PROJECTION_MATRIX, {0.2f / (0.1f / 600 * 800), 0, 0, 0, 0, 2, 0, 0, 0, 0,
                                        -(f + n) / (f - n), -1, 0, 0, -2 * f * n / (f - n), 0});
    ExpectMatrix(GL_MODELVIEW_MATRIX, kIdentity);
    // Refused bounds leave it as it was.
    gl::glLoadIdentity();
    // A near plane at 0 is refused here, and equal left and right bounds, which would divide by
    // zero, on the next line.
    gl::glFrustum(-1, 1, -1, 1, 0, 10);
    gl::glFrustum(-1, -1, -1, 1, 1, 10);
    ExpectMatrix(GL_PROJECTION_MATRIX, kIdentity);
}

TEST_F(Matrices, StacksKeepTheirDepthLimits) {
    gl::glMatrixMode(GL_MODELVIEW);
    gl::glPopMatrix();  // the last one stays
    EXPECT_EQ(webgl::Gl().modelView.size(), 1u);
    for (int i = 0; i < 40; ++i) {
        // Translating before pushing leaves x = 1 in the bottom entry; later translations touch
        // only the entries above it.
        gl::glTranslatef(1, 0, 0);
        gl::glPushMatrix();
    }
    EXPECT_EQ(webgl::Gl().modelView.size(), webgl::State::kStackDepth);
    for (int i = 0; i < 40; ++i) gl::glPopMatrix();
    // Back at the bottom, which holds the first translation only.
    ExpectMatrix(GL_MODELVIEW_MATRIX, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1});
    gl::glMatrixMode(GL_PROJECTION);
    gl::glPushMatrix();
    gl::glScalef(2, 2, 2);
    gl::glPopMatrix();
    ExpectMatrix(GL_PROJECTION_MATRIX, kIdentity);
}

}  // namespace
