// SPDX-License-Identifier: MIT
// The lattice that the surface and both walls are drawn from, built once.
#include "MyRenderer.h"
#include "SceneGrid.h"

void CmyRenderer::Scene_Init() {
    gl::glPolygonOffset(1.0f, 1.0f);

    GridSize = kGridSize;
    Scene_Complexity = 32;
    SurfaceSize = 50;

    gl::glEnableClientState(GL_VERTEX_ARRAY);
    gl::glEnableClientState(GL_NORMAL_ARRAY);
    gl::glEnable(GL_DEPTH_TEST);

    const int G = GridSize;
    const int S = SurfaceSize;
    Vertices.assign(std::size_t(G) * G, TVector3f{0, 0, 0});
    Normals.assign(std::size_t(G) * G, TVector3f{0, 0, 0});
    FlatNormals.assign(std::size_t(G) * G, TVector3f{0, 1, 0});
    StripIndices.assign(std::size_t(2) * G * (G - 1), 0);
    // Room for the wave's own terms of the largest corner a frame may draw.
    WaveTerms.assign(std::size_t(kMaxComplexity) * kMaxComplexity, {});
    WaveComplexity = 0;

    for (int i = 0; i < G; ++i) {
        for (int j = 0; j < G; ++j) {
            TVector3f& v = Vertices[i * G + j];
            v.x = float(double(i * S) / G);
            v.z = float(double(j * S) / G);
        }
    }

    // Block i is the strip of rows i and i + 1. Any C x C corner with
    // C < G draws a prefix of each block, so a change of complexity needs
    // no new indices; the last pair of a block is never drawn.
    for (int i = 0; i < G - 1; ++i) {
        for (int j = 0; j < G - 1; ++j) {
            StripIndices[2 * i * G + 2 * j] = i * G + j;
            StripIndices[2 * i * G + 2 * j + 1] = (i + 1) * G + j;
        }
    }
}
