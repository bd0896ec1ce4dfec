// SPDX-License-Identifier: MIT
// The scene's start values and the per-frame hand-over of GL_LIGHT0.
#include "MyRenderer.h"

void CmyRenderer::Init() {
    Wireframe = true;

    CameraPos = {50, 30, 50};
    CameraYaw = -45;
    CameraPitch = 10;

    ConstantAttenuation = 0.5f;
    LinearAttenuation = 0.08f;
    QuadraticAttenuation = 0.001f;

    SpotCutoff = 180;
    SpotExponent = 0;

    Ambient = {0.1f, 0.1f, 0.1f, 0.1f};
    Diffuse = {0.8f, 0.8f, 0.8f, 0.8f};
    Specular = {1, 1, 1, 1};

    LightPosition = {10, 5, 10, 1};
    SpotDirection = {-1, 0, 0};

    gl::glEnable(GL_LIGHTING);
    gl::glEnable(GL_LIGHT0);

    CreateQuadrics();
    Scene_Init();
}

void CmyRenderer::CreateQuadrics() {
    LampQuadric = gl::gluNewQuadric();
    HaloQuadric = gl::gluNewQuadric();
    ConeQuadric = gl::gluNewQuadric();
}

void CmyRenderer::Render() {
    // Sent every frame, unconditionally: a control's change needs nothing
    // else to take effect. Position and direction go in under the camera
    // transform, so the light stays put in the scene.
    gl::glLightfv(GL_LIGHT0, GL_AMBIENT, Ambient.data());
    gl::glLightfv(GL_LIGHT0, GL_DIFFUSE, Diffuse.data());
    gl::glLightfv(GL_LIGHT0, GL_SPECULAR, Specular.data());
    gl::glLightfv(GL_LIGHT0, GL_POSITION, LightPosition.data());
    gl::glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, SpotDirection.data());
    gl::glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, SpotCutoff);
    gl::glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, SpotExponent);
    gl::glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, ConstantAttenuation);
    gl::glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, LinearAttenuation);
    gl::glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, QuadraticAttenuation);

    Scene_Draw();
    DrawLight();
}
