// SPDX-License-Identifier: MIT
// OpenGL's primitives over what WebGL can draw: quads and polygons become
// triangles, and a polygon mode of GL_LINE or GL_POINT, which WebGL lacks,
// draws each polygon's edges or corners. Faces are told apart here, as
// OpenGL does, when the two faces are drawn differently or culling must
// come before the polygon mode.
#pragma once

#include <cstdint>
#include <vector>

#include "Backend.h"
#include "State.h"

namespace webgl {

// The primitive `mode` (GL_POINTS ... GL_POLYGON) over vertices[indices[i]];
// colors as for backend::Draw.
void DrawPrimitive(std::uint32_t mode, const backend::Vertex* vertices, const float* colors, int vertexCount,
                   const std::uint32_t* indices, int count);

// One triangle of a polygon primitive, corners in OpenGL's order, with the
// edge flags that say which of a-b, b-c and c-a lie on the primitive's
// outline (a quad's diagonal does not).
struct Triangle {
    std::uint32_t a, b, c;
    bool ab, bc, ca;
};

// The triangles of a polygon primitive in the order OpenGL draws them.
void Triangulate(std::uint32_t mode, const std::uint32_t* indices, int count, std::vector<Triangle>& out);

// True for the front face: counter-clockwise in window coordinates, the
// default front face.
bool IsFrontFacing(const Matrix& modelViewProjection, const backend::Vertex& a, const backend::Vertex& b,
                   const backend::Vertex& c);

}  // namespace webgl
