// The animated ring wave and the two walls, all drawn from one lattice.
#include <cmath>

#include "main/MyRenderer.h"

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

void CmyRenderer::Scene_Draw() {
    const int G = GridSize;
    const int S = SurfaceSize;
    const int C = Scene_Complexity;

    // The phase stays in double: in single precision r - t would lose the
    // wave's shape within hours of running.
    const double t = double(ElapsedMs) / 500.0;

    for (int i = 0; i < C; ++i) {
        for (int j = 0; j < C; ++j) {
            const int p = i * G + j;
            const float x = float(double(i * S) / C);
            const float z = float(double(j * S) / C);
            const float q = float(double(x) * x + double(z) * z);
            const float r = float(std::sqrt(double(q)));
            const double c = std::cos(double(r) - t);
            const float s = float(std::sin(double(r) - t));
            const double damp = 1.0 + q / 200.0;
            const float k = float(c / (1.0 + r * damp));
            const double bend = 1.0 + (q / 200.0) * (q / 200.0);

            Vertices[p].y = float(s / damp);
            Normals[p].x = float((x / (1.0 + 200.0 * r) * s - double(x) * k) / bend);
            Normals[p].y = 1.0f;
            Normals[p].z = float((z / (1.0 + 200.0 * r) * s - double(z) * k) / bend);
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
