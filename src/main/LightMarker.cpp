// SPDX-License-Identifier: MIT
// The marker that shows where GL_LIGHT0 stands and, for a spot, where it
// points and how wide its beam is.
#include <cmath>
#include <numbers>

#include "MyRenderer.h"

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

// Turns +z, the axis gluCylinder draws along, onto the spot direction:
// first about y, then about x.
void OrientAlong(const std::array<float, 3>& direction) {
    const float dx = direction[0];
    const float dy = direction[1];
    const float dz = direction[2];

    const float flat[3] = {dx, 0.0f, dz};
    const float h2 = VecSquaredLength(flat, 2);
    const float h = std::sqrt(h2);

    if (h2 == 0.0f) {  // vertical, or no direction at all
        if (dy < 0.0f)
            gl::glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
        else if (dy > 0.0f)
            gl::glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
        return;
    }

    const double g = std::asin(dz / h) * DegreesPerRadian;
    gl::glRotatef(float(dx < 0.0f ? g - 90.0 : 90.0 - g), 0.0f, 1.0f, 0.0f);

    const float side[3] = {h, 0.0f, dy};
    const float d2 = VecSquaredLength(side, 2);
    const double b = std::asin(h2 / std::sqrt(double(h2) * d2)) * DegreesPerRadian;
    if (dy < 0.0f)
        gl::glRotatef(float(90.0 - b), 1.0f, 0.0f, 0.0f);
    else if (dy > 0.0f)
        gl::glRotatef(float(b - 90.0), 1.0f, 0.0f, 0.0f);
}

void BeginTranslucent(const TVector4f& colour, float alpha) {
    gl::glEnable(GL_BLEND);
    gl::glEnable(GL_CULL_FACE);
    gl::glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl::glColor4f(colour[0], colour[1], colour[2], alpha);
}

void EndTranslucent() {
    gl::glDisable(GL_CULL_FACE);
    gl::glDisable(GL_BLEND);
}

}  // namespace

void CmyRenderer::DrawLight() {
    gl::glPushMatrix();
    gl::glDisable(GL_LIGHTING);
    gl::glColor3fv(Diffuse.data());
    gl::glTranslatef(LightPosition[0], LightPosition[1], LightPosition[2]);

    // A directional light stands nowhere: no marker.
    if (LightPosition[3] == 1.0f) {
        if (SpotCutoff == 180.0f) {
            gl::gluSphere(LampQuadric, 0.4, 10, 5);
            BeginTranslucent(Diffuse, 0.2f);
            gl::glCullFace(GL_BACK);
            gl::gluSphere(HaloQuadric, 5.0, 15, 7);
            EndTranslucent();
        } else {
            // 3.1415 rather than pi keeps a 90-degree cone a hair off flat.
            const float a = float(SpotCutoff * 3.1415 / 180.0);
            const double radius = 5.0 * std::sin(double(a));
            const double height = 5.0 * std::cos(double(a));

            gl::gluSphere(LampQuadric, 0.4, 10, 5);
            OrientAlong(SpotDirection);
            BeginTranslucent(Diffuse, 0.4f);
            // Drawn twice, culling each side in turn, so both sides show.
            gl::glCullFace(GL_BACK);
            gl::gluCylinder(ConeQuadric, 0.0, radius, height, 12, 1);
            gl::glCullFace(GL_FRONT);
            gl::gluCylinder(ConeQuadric, 0.0, radius, height, 12, 1);
            EndTranslucent();
        }
    }

    gl::glEnable(GL_LIGHTING);
    gl::glPopMatrix();
}
