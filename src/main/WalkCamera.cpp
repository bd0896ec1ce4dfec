// SPDX-License-Identifier: MIT
// The walk camera: the left-button drag turns the view, W S A D walk.
#include <cmath>
#include <numbers>

#include "MyRenderer.h"

namespace {

float SinDeg(float degrees) { return float(std::sin(degrees / 180.0 * std::numbers::pi)); }
float CosDeg(float degrees) { return float(std::cos(degrees / 180.0 * std::numbers::pi)); }

}  // namespace

void CmyRenderer::SetupCamera() {
    gl::glLoadIdentity();

    // Half a degree per pixel; each drag movement turns the view once.
    CameraYaw += DragDelta[kLeft].x / 2.0f;
    CameraPitch += DragDelta[kLeft].y / 2.0f;
    DragDelta[kLeft] = {0, 0};

    if (CameraPitch > 90.0f) CameraPitch = 90.0f;
    if (CameraPitch < -90.0f) CameraPitch = -90.0f;

    const float sy = SinDeg(CameraYaw);
    const float cy = CosDeg(CameraYaw);
    const float sp = SinDeg(CameraPitch);
    const float cp = CosDeg(CameraPitch);

    // Ten units per second of frame time, whatever the frame rate.
    const float step = FrameMs / 100.0f;

    float& x = CameraPos[0];
    float& y = CameraPos[1];
    float& z = CameraPos[2];
    // W and S follow the line of sight; A and D stay level.
    if (Keys['W']) {
        x += sy * cp * step;
        y -= sp * step;
        z -= cy * cp * step;
    }
    if (Keys['S']) {
        x -= sy * cp * step;
        y += sp * step;
        z += cy * cp * step;
    }
    if (Keys['A']) {
        x -= cy * cp * step;
        z -= sy * cp * step;
    }
    if (Keys['D']) {
        x += cy * cp * step;
        z += sy * cp * step;
    }

    gl::glRotatef(CameraPitch, 1.0f, 0.0f, 0.0f);
    gl::glRotatef(CameraYaw, 0.0f, 1.0f, 0.0f);
    gl::glTranslatef(-x, -y, -z);
}
