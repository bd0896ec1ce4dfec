// SPDX-License-Identifier: MIT
// The model-view and projection stacks. As in OpenGL, an error (an unknown
// mode, a push onto a full stack, a pop of the last matrix, a frustum
// without depth) leaves the state as it was.
#include <cstring>

#include "Entries.h"
#include "State.h"

namespace webgl::entry {

namespace {

std::vector<Matrix>& CurrentStack() {
    State& s = Gl();
    return s.modelViewMode ? s.modelView : s.projection;
}

void MultiplyCurrent(const Matrix& m) {
    Matrix& current = Gl().Current();
    current = current * m;
}

}  // namespace

void glMatrixMode(GLenum mode) {
    if (mode == GL_MODELVIEW) Gl().modelViewMode = true;
    if (mode == GL_PROJECTION) Gl().modelViewMode = false;
}

void glLoadIdentity() { Gl().Current() = Matrix::Identity(); }

void glPushMatrix() {
    std::vector<Matrix>& stack = CurrentStack();
    if (stack.size() < State::kStackDepth) stack.push_back(stack.back());
}

void glPopMatrix() {
    std::vector<Matrix>& stack = CurrentStack();
    if (stack.size() > 1) stack.pop_back();
}

void glMultMatrixf(const GLfloat* m) {
    if (m == nullptr) return;
    Matrix b;
    std::memcpy(b.m, m, sizeof b.m);
    MultiplyCurrent(b);
}

void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    MultiplyCurrent(Matrix::Rotation(angle, x, y, z));
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { MultiplyCurrent(Matrix::Translation(x, y, z)); }

void glScalef(GLfloat x, GLfloat y, GLfloat z) { MultiplyCurrent(Matrix::Scaling(x, y, z)); }

void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near_val,
               GLdouble far_val) {
    if (near_val <= 0 || far_val <= 0 || left == right || bottom == top || near_val == far_val) return;
    MultiplyCurrent(Matrix::Frustum(left, right, bottom, top, near_val, far_val));
}

void glGetFloatv(GLenum pname, GLfloat* params) {
    if (params == nullptr) return;
    const State& s = Gl();
    switch (pname) {
    case GL_MODELVIEW_MATRIX: std::memcpy(params, s.modelView.back().m, 16 * sizeof(GLfloat)); break;
    case GL_PROJECTION_MATRIX: std::memcpy(params, s.projection.back().m, 16 * sizeof(GLfloat)); break;
    case GL_CURRENT_COLOR: std::memcpy(params, s.color, 4 * sizeof(GLfloat)); break;
    case GL_VIEWPORT:
        for (int i = 0; i < 4; ++i) params[i] = GLfloat(s.viewport[i]);
        break;
    default: break;  // nothing the program asks for
    }
}

}  // namespace webgl::entry
