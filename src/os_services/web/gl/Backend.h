// SPDX-License-Identifier: MIT
// The WebGL 2 side: one shader program that does OpenGL 1.1's transform and
// per-vertex lighting, and the buffers that each draw streams its vertices
// through. The entry points assemble primitives; this draws them.
#pragma once

#include <cstdint>

#include "State.h"

namespace webgl::backend {

struct Vertex {
    float position[3];
    float normal[3];
};

// What the shader program draws: OpenGL's modes that WebGL has as they are.
enum class Mode : std::uint32_t {
    Points = 0,
    Lines = 1,
    LineLoop = 2,
    LineStrip = 3,
    Triangles = 4,
    TriangleStrip = 5,
    TriangleFan = 6
};

bool Attach(const char** why);
void Detach();

void Viewport(int x, int y, int width, int height);
void ClearColor(float r, float g, float b, float a);
void Clear(std::uint32_t mask);

// Draws vertices[indices[0 .. count)] with the state's matrices, light and
// switches. colors holds one RGBA per vertex, or is null for the state's
// current colour throughout. Polygon modes and face selection are the
// caller's: filled triangles are drawn as they come, and culled by WebGL
// when cullWithWebGL is set.
//
// While a Joinable lives, a draw without colours of its own may be kept and
// joined to the next one of the same kind, to be drawn by Flush or by the
// next draw that cannot join it.
void Draw(const State& s, Mode mode, const Vertex* vertices, const float* colors, int vertexCount,
          const std::uint32_t* indices, int count, bool cullWithWebGL);

class Joinable {
public:
    Joinable();
    ~Joinable();
    Joinable(const Joinable&) = delete;
    Joinable& operator=(const Joinable&) = delete;
};

// Draws what was kept, with the state as it is now.
void Flush();

}  // namespace webgl::backend
