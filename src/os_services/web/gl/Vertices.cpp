// SPDX-License-Identifier: MIT
// Vertices from glBegin ... glEnd and from the client's arrays. Client
// arrays are read at each draw, as OpenGL reads them, and only GL_FLOAT
// arrays are taken: the one type the program hands over.
#include <algorithm>

#include "Entries.h"
#include "Primitives.h"
#include "State.h"

namespace webgl::entry {

namespace {

// All bits set lies above GL_POLYGON, so IsPrimitive refuses it and no glBegin can store it: it
// marks the time outside glBegin ... glEnd.
constexpr GLenum kNoPrimitive = ~GLenum(0);

// The primitive being collected. The colours run parallel to the vertices, four floats for each.
struct Immediate {
    GLenum mode = kNoPrimitive;
    std::vector<backend::Vertex> vertices;
    std::vector<float> colors;
    std::vector<std::uint32_t> indices;
};
Immediate immediate;

// The referenced range of the client's arrays, gathered for one draw.
std::vector<backend::Vertex> gathered;
// The client's indices widened to 32 bits, then shifted to count from the start of the gathered
// range.
std::vector<std::uint32_t> rebased;

// The primitive modes run without gaps from GL_POINTS, 0, to GL_POLYGON, 9, and GLenum is
// unsigned, so one comparison covers both ends.
bool IsPrimitive(GLenum mode) { return mode <= GL_POLYGON; }

// The stride counts bytes, hence the char pointer, and 0 means tightly packed: with size 3 it
// becomes 12, and element 5 starts at byte 60.
const float* Element(const ClientArray& a, std::uint32_t i, int size) {
    const int stride = a.stride != 0 ? a.stride : size * int(sizeof(float));
    return reinterpret_cast<const float*>(static_cast<const char*>(a.pointer) + std::size_t(i) * stride);
}

template <typename Index>
void CopyIndices(const void* from, GLsizei count) {
    const Index* in = static_cast<const Index*>(from);
    rebased.assign(in, in + count);
}

}  // namespace

void glBegin(GLenum mode) {
    // A glBegin inside an open primitive is ignored, so the vertices collected so far survive.
    if (immediate.mode != kNoPrimitive || !IsPrimitive(mode)) return;
    immediate.mode = mode;
    immediate.vertices.clear();
    immediate.colors.clear();
}

void glEnd() {
    if (immediate.mode == kNoPrimitive) return;
    const int n = int(immediate.vertices.size());
    // DrawPrimitive takes indexed vertices, so the collected ones get the plain order 0 to n - 1.
    immediate.indices.resize(n);
    for (int i = 0; i < n; ++i) immediate.indices[i] = std::uint32_t(i);
    DrawPrimitive(immediate.mode, immediate.vertices.data(), immediate.colors.data(), n,
                  immediate.indices.data(), n);
    immediate.mode = kNoPrimitive;
}

void glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
    float* n = Gl().normal;
    n[0] = x;
    n[1] = y;
    n[2] = z;
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    // Outside glBegin ... glEnd a vertex does nothing.
    if (immediate.mode == kNoPrimitive) return;
    // The vertex takes copies of the current normal and colour, so both must be set before it;
    // later changes reach only later vertices.
    const State& s = Gl();
    immediate.vertices.push_back({{x, y, z}, {s.normal[0], s.normal[1], s.normal[2]}});
    immediate.colors.insert(immediate.colors.end(), s.color, s.color + 4);
}

void glVertex3i(GLint x, GLint y, GLint z) { glVertex3f(GLfloat(x), GLfloat(y), GLfloat(z)); }

void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* ptr) {
    // A refused call leaves the earlier array in place. An accepted one stores only the pointer,
    // so the client's memory must still be valid at each draw that reads it.
    if (size < 2 || size > 3 || type != GL_FLOAT || stride < 0) return;
    ClientArray& a = Gl().vertexArray;
    a.size = size;
    a.stride = stride;
    a.pointer = ptr;
}

void glNormalPointer(GLenum type, GLsizei stride, const GLvoid* ptr) {
    if (type != GL_FLOAT || stride < 0) return;
    ClientArray& a = Gl().normalArray;
    a.size = 3;
    a.stride = stride;
    a.pointer = ptr;
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
    const State& s = Gl();
    if (count <= 0 || indices == nullptr || !IsPrimitive(mode) || immediate.mode != kNoPrimitive) return;
    // Without a vertex array OpenGL draws nothing.
    if (!s.vertexArray.enabled || s.vertexArray.pointer == nullptr) return;
    switch (type) {
    case GL_UNSIGNED_BYTE: CopyIndices<GLubyte>(indices, count); break;
    case GL_UNSIGNED_SHORT: CopyIndices<GLushort>(indices, count); break;
    case GL_UNSIGNED_INT: CopyIndices<GLuint>(indices, count); break;
    default: return;
    }
    // The indices 7, 5, 6 give first 5 and last 7: three vertices are gathered, and the indices
    // become 2, 0, 1. The range cannot be empty, as count is above 0. Unused elements inside it
    // are read too, so the client's arrays must cover the whole range.
    const auto [low, high] = std::minmax_element(rebased.begin(), rebased.end());
    const std::uint32_t first = *low, last = *high;
    const bool normals = s.normalArray.enabled && s.normalArray.pointer != nullptr;

    gathered.resize(std::size_t(last - first) + 1);
    for (std::uint32_t i = first; i <= last; ++i) {
        backend::Vertex& v = gathered[i - first];
        const float* p = Element(s.vertexArray, i, s.vertexArray.size);
        v.position[0] = p[0];
        v.position[1] = p[1];
        v.position[2] = s.vertexArray.size == 3 ? p[2] : 0.0f;
        // Without a normal array each vertex gets the current normal, the one glNormal3f set last.
        const float* n = normals ? Element(s.normalArray, i, 3) : s.normal;
        v.normal[0] = n[0];
        v.normal[1] = n[1];
        v.normal[2] = n[2];
    }
    for (std::uint32_t& i : rebased) i -= first;
    // The strips of one pass come one call after the other: one WebGL draw.
    backend::Joinable joinable;
    // No colours are gathered from the client, so null goes in their place, where glEnd passes one
    // colour per vertex.
    DrawPrimitive(mode, gathered.data(), nullptr, int(gathered.size()), rebased.data(), count);
}

}  // namespace webgl::entry
