// SPDX-License-Identifier: MIT
// The WebGL side of the browser's OpenGL, replaced for the tests by one that
// writes down what it is asked to draw, at once.
#include "RecordingBackend.h"

namespace webgl::backend {

std::vector<DrawCall> recordedDraws;

bool Attach(const char**) { return true; }
void Detach() {}
void Viewport(int, int, int, int) {}
void ClearColor(float, float, float, float) {}
void Clear(std::uint32_t) {}
void Flush() {}
Joinable::Joinable() {}
Joinable::~Joinable() {}

void Draw(const State&, Mode mode, const Vertex* vertices, const float*, int, const std::uint32_t* indices,
          int count, bool) {
    if (count <= 0) return;
    DrawCall call{mode, {}};
    for (int i = 0; i < count; ++i) call.vertices.push_back(vertices[indices[i]]);
    recordedDraws.push_back(std::move(call));
}

}  // namespace webgl::backend
