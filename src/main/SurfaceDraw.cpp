// SPDX-License-Identifier: MIT
// The animated ring wave and the two walls, all drawn from one lattice.
#include <cmath>
#include <stdexcept>
#include <string>

#include "MyRenderer.h"
#include "SceneGrid.h"

namespace {

// One strip per row of the C x C corner: the first 2 x C entries of its block.
void StripPass(const CmyRenderer& r) {
    const int C = r.Scene_Complexity;
    const int G = r.GridSize;
    for (int i = 0; i <= C - 2; ++i)
        gl::glDrawElements(GL_TRIANGLE_STRIP, 2 * C, GL_UNSIGNED_INT, &r.StripIndices[2 * i * G]);
}

// Leaves polygon offset fill on: from then on the filled strips sit behind
// the lines that outline them.
void WirePass(const CmyRenderer& r) {
    gl::glDisable(GL_LIGHTING);
    gl::glEnable(GL_POLYGON_OFFSET_FILL);
    gl::glColor3f(0.3f, 0.3f, 0.3f);
    gl::glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    StripPass(r);
    gl::glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    gl::glEnable(GL_LIGHTING);
}

void Pass(const CmyRenderer& r) {
    StripPass(r);
    if (r.Wireframe) WirePass(r);
}

}  // namespace

// The point's own part of the wave, for the current complexity. Runs when
// the complexity has changed since the last frame, into the array that the
// set-up sized for the largest corner, so a change allocates nothing.
void CmyRenderer::Scene_PrepareWave() {
    const int S = SurfaceSize;
    const int C = Scene_Complexity;
    for (int i = 0; i < C; ++i) {
        for (int j = 0; j < C; ++j) {
            const float x = float(double(i * S) / C);
            const float z = float(double(j * S) / C);
            const float q = float(double(x) * x + double(z) * z);
            const float r = float(std::sqrt(double(q)));
            TWaveTerms& w = WaveTerms[i * C + j];
            w.sinR = std::sin(double(r));
            w.cosR = std::cos(double(r));
            const double damp = 1.0 + q / 200.0;
            w.perDamp = 1.0 / damp;
            w.perSpread = 1.0 / (1.0 + r * damp);
            w.perBend = 1.0 / (1.0 + (q / 200.0) * (q / 200.0));
            w.xw = x / (1.0 + 200.0 * r);
            w.zw = z / (1.0 + 200.0 * r);
            w.x = x;
            w.z = z;
        }
    }
    WaveComplexity = C;
}

void CmyRenderer::Scene_Draw() {
    const int G = GridSize;
    const int C = Scene_Complexity;
    // The wave's terms and the strips have room for this range only.
    if (C < kMinComplexity || C > kMaxComplexity)
        throw std::out_of_range("Scene_Complexity " + std::to_string(C) + " is outside " +
                                std::to_string(kMinComplexity) + " to " + std::to_string(kMaxComplexity));
    if (WaveComplexity != C) Scene_PrepareWave();

    // cos(r - t) and sin(r - t) by the angle sums, so the phase r - t is
    // never rounded: near the wrap t is in the millions, where a double
    // r - t keeps only nine decimals. t itself once per frame in long double,
    // for the same reason.
    const long double t = static_cast<long double>(ElapsedMs) / 500;
    const double cosT = double(std::cos(t));
    const double sinT = double(std::sin(t));

    for (int i = 0; i < C; ++i) {
        for (int j = 0; j < C; ++j) {
            const int p = i * G + j;
            const TWaveTerms& w = WaveTerms[i * C + j];
            const double c = w.cosR * cosT + w.sinR * sinT;
            const float s = float(w.sinR * cosT - w.cosR * sinT);
            const float k = float(c * w.perSpread);

            Vertices[p].y = float(s * w.perDamp);
            Normals[p].x = float((w.xw * s - double(w.x) * k) * w.perBend);
            Normals[p].y = 1.0f;
            Normals[p].z = float((w.zw * s - double(w.z) * k) * w.perBend);
            VecNormalize(&Normals[p].x, 2);
        }
    }

    // Stretching by f keeps the drawn corner the same size for every C.
    const float f = float(double(G - 1) / (C - 1));

    gl::glVertexPointer(3, GL_FLOAT, 0, Vertices.data());
    gl::glNormalPointer(GL_FLOAT, 0, Normals.data());

    gl::glPushMatrix();
    gl::glScalef(f, 1.0f, f);
    Pass(*this);

    // The walls are the same lattice, flat and stood upright. OpenGL reads
    // the client arrays at each draw, so the flattened heights apply.
    for (TVector3f& v : Vertices) v.y = 0.0f;
    gl::glNormalPointer(GL_FLOAT, 0, FlatNormals.data());
    gl::glPopMatrix();

    // The negative scales turn the flat normal towards the surface.
    gl::glPushMatrix();
    gl::glRotatef(-90.0f, 0.0f, 0.0f, 1.0f);
    gl::glTranslatef(2.0f, 0.0f, 0.0f);
    gl::glScalef(-f, 1.0f, f);
    Pass(*this);
    gl::glPopMatrix();

    gl::glPushMatrix();
    gl::glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    gl::glTranslatef(0.0f, 0.0f, -2.0f);
    gl::glScalef(f, -1.0f, f);
    Pass(*this);
    gl::glPopMatrix();
}
