// SPDX-License-Identifier: MIT
#include "Primitives.h"

#include <GL/gl.h>

namespace webgl {

namespace {

// Scratch lists, kept between draws so that a frame allocates nothing once
// they have grown.
std::vector<Triangle> triangles;
std::vector<std::uint32_t> filled, lines, points;

using backend::Mode;

void Polygons(std::uint32_t mode, const backend::Vertex* vertices, const float* colors, int vertexCount,
              const std::uint32_t* indices, int count) {
    const State& s = Gl();
    if (s.cullFace && s.cullFaceMode == GL_FRONT_AND_BACK) return;
    const bool sameModes = s.frontMode == s.backMode;
    if (sameModes && s.frontMode == PolygonMode::Fill) {
        // WebGL draws these as they are, and culls as OpenGL would.
        switch (mode) {
        case GL_TRIANGLES:
            backend::Draw(s, Mode::Triangles, vertices, colors, vertexCount, indices, count - count % 3,
                          true);
            return;
        case GL_TRIANGLE_STRIP:
            backend::Draw(s, Mode::TriangleStrip, vertices, colors, vertexCount, indices, count, true);
            return;
        case GL_TRIANGLE_FAN:
        case GL_POLYGON:
            backend::Draw(s, Mode::TriangleFan, vertices, colors, vertexCount, indices, count, true);
            return;
        case GL_QUAD_STRIP:
            // The same corners in the same order make the same triangles.
            backend::Draw(s, Mode::TriangleStrip, vertices, colors, vertexCount, indices, count - count % 2,
                          true);
            return;
        default: break;  // GL_QUADS: split below
        }
    }

    Triangulate(mode, indices, count, triangles);
    const bool needFacing = !sameModes || s.cullFace;
    const Matrix mvp = needFacing ? s.projection.back() * s.modelView.back() : Matrix{};
    filled.clear();
    lines.clear();
    points.clear();
    for (const Triangle& t : triangles) {
        PolygonMode m = s.frontMode;
        if (needFacing) {
            const bool front = IsFrontFacing(mvp, vertices[t.a], vertices[t.b], vertices[t.c]);
            if (s.cullFace && (s.cullFaceMode == GL_FRONT) == front) continue;
            m = front ? s.frontMode : s.backMode;
        }
        switch (m) {
        case PolygonMode::Fill: filled.insert(filled.end(), {t.a, t.b, t.c}); break;
        case PolygonMode::Line:
            // Mesa's order of the edges, so that a line runs the same way.
            if (t.ca) lines.insert(lines.end(), {t.c, t.a});
            if (t.ab) lines.insert(lines.end(), {t.a, t.b});
            if (t.bc) lines.insert(lines.end(), {t.b, t.c});
            break;
        case PolygonMode::Point:
            if (t.ab || t.ca) points.push_back(t.a);
            if (t.ab || t.bc) points.push_back(t.b);
            if (t.bc || t.ca) points.push_back(t.c);
            break;
        }
    }
    // Faces are chosen already: WebGL must not cull again.
    backend::Draw(s, Mode::Triangles, vertices, colors, vertexCount, filled.data(), int(filled.size()),
                  false);
    backend::Draw(s, Mode::Lines, vertices, colors, vertexCount, lines.data(), int(lines.size()), false);
    backend::Draw(s, Mode::Points, vertices, colors, vertexCount, points.data(), int(points.size()), false);
}

}  // namespace

void Triangulate(std::uint32_t mode, const std::uint32_t* v, int n, std::vector<Triangle>& out) {
    out.clear();
    switch (mode) {
    case GL_TRIANGLES:
        for (int i = 0; i + 2 < n; i += 3) out.push_back({v[i], v[i + 1], v[i + 2], true, true, true});
        break;
    case GL_TRIANGLE_STRIP:
        // Every other triangle turns round, so that all keep one winding.
        for (int i = 0; i + 2 < n; ++i)
            if (i % 2 == 0)
                out.push_back({v[i], v[i + 1], v[i + 2], true, true, true});
            else
                out.push_back({v[i + 1], v[i], v[i + 2], true, true, true});
        break;
    case GL_TRIANGLE_FAN:
        for (int i = 1; i + 1 < n; ++i) out.push_back({v[0], v[i], v[i + 1], true, true, true});
        break;
    case GL_QUADS:
    case GL_QUAD_STRIP: {
        // Corners a, b, c, d round the quad; the diagonal b-d is inside it.
        const bool strip = mode == GL_QUAD_STRIP;
        for (int i = 0; i + 3 < n; i += strip ? 2 : 4) {
            const std::uint32_t a = v[i], b = v[i + 1], c = strip ? v[i + 3] : v[i + 2],
                                d = strip ? v[i + 2] : v[i + 3];
            out.push_back({a, b, d, true, false, true});
            out.push_back({b, c, d, true, true, false});
        }
        break;
    }
    case GL_POLYGON:
        for (int i = 1; i + 1 < n; ++i) out.push_back({v[0], v[i], v[i + 1], i == 1, true, i + 2 == n});
        break;
    default: break;
    }
}

bool IsFrontFacing(const Matrix& mvp, const backend::Vertex& a, const backend::Vertex& b,
                   const backend::Vertex& c) {
    float clip[3][4];
    const backend::Vertex* corners[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        const float p[4] = {corners[i]->position[0], corners[i]->position[1], corners[i]->position[2], 1};
        mvp.Transform(p, clip[i]);
    }
    // The determinant of the homogeneous (x, y, w) corners has the sign of
    // the window area times that of w0 w1 w2, with no division by w.
    auto det = [&](int i, int j, int k) {
        return double(clip[0][i]) * (double(clip[1][j]) * clip[2][k] - double(clip[1][k]) * clip[2][j]) -
               double(clip[0][j]) * (double(clip[1][i]) * clip[2][k] - double(clip[1][k]) * clip[2][i]) +
               double(clip[0][k]) * (double(clip[1][i]) * clip[2][j] - double(clip[1][j]) * clip[2][i]);
    };
    double area = det(0, 1, 3);
    if (double(clip[0][3]) * clip[1][3] * clip[2][3] < 0) area = -area;
    return area > 0;
}

void DrawPrimitive(std::uint32_t mode, const backend::Vertex* vertices, const float* colors, int vertexCount,
                   const std::uint32_t* indices, int count) {
    const State& s = Gl();
    switch (mode) {
    case GL_POINTS:
        backend::Draw(s, Mode::Points, vertices, colors, vertexCount, indices, count, false);
        return;
    case GL_LINES:
        backend::Draw(s, Mode::Lines, vertices, colors, vertexCount, indices, count - count % 2, false);
        return;
    case GL_LINE_STRIP:
        backend::Draw(s, Mode::LineStrip, vertices, colors, vertexCount, indices, count, false);
        return;
    case GL_LINE_LOOP:
        backend::Draw(s, Mode::LineLoop, vertices, colors, vertexCount, indices, count, false);
        return;
    case GL_TRIANGLES:
    case GL_TRIANGLE_STRIP:
    case GL_TRIANGLE_FAN:
    case GL_QUADS:
    case GL_QUAD_STRIP:
    case GL_POLYGON: Polygons(mode, vertices, colors, vertexCount, indices, count); return;
    default: return;  // not a primitive: OpenGL draws nothing
    }
}

}  // namespace webgl
