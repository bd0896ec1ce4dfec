// SPDX-License-Identifier: MIT
#include <algorithm>

#include "OpenGL.h"
#include "Renderer_Class.h"

void CGLR::Init() {
    gl::glEnable(GL_DEPTH_TEST);
    // Back faces as outlines: the pyramid shows its inside as a wire frame
    // when turned away.
    gl::glPolygonMode(GL_BACK, GL_LINE);
    gl::glClearColor(0, 0, 0, 0);
    Resize();
}

void CGLR::RenderFrame() {
    gl::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (ResizePending) {
        Resize();
        ResizePending = false;
    }
    SetupCamera();
    Render();
    os::SwapBuffers(DeviceContext);
}

// Leaves GL_MODELVIEW selected; the later steps rely on it.
void CGLR::Resize() {
    gl::glMatrixMode(GL_PROJECTION);
    gl::glLoadIdentity();
    gl::glViewport(ViewX, ViewY, ViewWidth, ViewHeight);
    // The shorter side spans +-0.05 at the near plane, the longer one is
    // widened by the aspect ratio. A side of no pixels counts as one, so the
    // bounds stay finite.
    const double w = std::max(ViewWidth, 1);
    const double h = std::max(ViewHeight, 1);
    if (ViewWidth > ViewHeight)
        gl::glFrustum(-0.05 / h * w, 0.05 / h * w, -0.05, 0.05, 0.1, 200.0);
    else
        gl::glFrustum(-0.05, 0.05, -0.05 / w * h, 0.05 / w * h, 0.1, 200.0);
    gl::glMatrixMode(GL_MODELVIEW);
}

// A trackball: the new rotations are applied left of the accumulated ones,
// so a drag always turns about the screen's axes.
void CGLR::SetupCamera() {
    gl::glLoadIdentity();
    gl::glRotatef(DragDelta[kLeft].x / 2.0f, 0, 1, 0);
    gl::glRotatef(DragDelta[kLeft].y / 2.0f, 1, 0, 0);
    DragDelta[kLeft] = {};  // each movement turns the scene once
    gl::glMultMatrixf(CameraMatrix);
    gl::glGetFloatv(GL_MODELVIEW_MATRIX, CameraMatrix);
    gl::glLoadIdentity();
    gl::glTranslatef(0, 0, -4);
    gl::glMultMatrixf(CameraMatrix);
}

// Three sides of a pyramid: red, green and blue corners at z = 0, a white
// apex at z = 1 facing the eye.
void CGLR::Render() {
    struct Vertex {
        GLfloat r, g, b;
        GLint x, y, z;
    };
    static constexpr Vertex kPyramid[9] = {
        {1, 0, 0, -1, -1, 0}, {0, 1, 0, 1, -1, 0}, {1, 1, 1, 0, 0, 1},
        {1, 1, 1, 0, 0, 1},   {0, 1, 0, 1, -1, 0}, {0, 0, 1, 0, 1, 0},
        {1, 0, 0, -1, -1, 0}, {1, 1, 1, 0, 0, 1},  {0, 0, 1, 0, 1, 0},
    };
    gl::glBegin(GL_TRIANGLES);
    for (const Vertex& v : kPyramid) {
        gl::glColor3f(v.r, v.g, v.b);
        gl::glVertex3i(v.x, v.y, v.z);
    }
    gl::glEnd();
}
