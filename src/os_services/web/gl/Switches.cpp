// SPDX-License-Identifier: MIT
// Capabilities, face and blend modes, polygon modes and offset, the
// viewport and clearing. The switches are only recorded here; a draw hands
// them to WebGL.
#include "Backend.h"
#include "Entries.h"
#include "State.h"

namespace webgl::entry {

namespace {

// Finds the flag in the shared State that stands for a capability, so glEnable and glDisable are
// one lookup and one write. Null for any other value makes both leave the state as it was.
bool* Capability(GLenum cap) {
    State& s = Gl();
    switch (cap) {
    case GL_LIGHTING: return &s.lighting;
    case GL_LIGHT0: return &s.light0;
    case GL_DEPTH_TEST: return &s.depthTest;
    case GL_BLEND: return &s.blend;
    case GL_CULL_FACE: return &s.cullFace;
    case GL_POLYGON_OFFSET_FILL: return &s.polygonOffsetFill;
    default: return nullptr;  // nothing the program switches
    }
}

// The colour factors depend on the side: a side may scale by the other side's colour but not by
// its own, so GL_SRC_COLOR passes only as a destination factor and GL_DST_COLOR only as a source
// factor. GL_SRC_ALPHA_SATURATE is for the source alone.
bool IsBlendFactor(GLenum f, bool source) {
    switch (f) {
    case GL_ZERO:
    case GL_ONE:
    case GL_SRC_ALPHA:
    case GL_ONE_MINUS_SRC_ALPHA:
    case GL_DST_ALPHA:
    case GL_ONE_MINUS_DST_ALPHA: return true;
    case GL_SRC_COLOR:
    case GL_ONE_MINUS_SRC_COLOR: return !source;
    case GL_DST_COLOR:
    case GL_ONE_MINUS_DST_COLOR:
    case GL_SRC_ALPHA_SATURATE: return source;
    default: return false;
    }
}

}  // namespace

void glEnable(GLenum cap) {
    if (bool* on = Capability(cap)) *on = true;
}

void glDisable(GLenum cap) {
    if (bool* on = Capability(cap)) *on = false;
}

void glEnableClientState(GLenum cap) {
    if (cap == GL_VERTEX_ARRAY) Gl().vertexArray.enabled = true;
    if (cap == GL_NORMAL_ARRAY) Gl().normalArray.enabled = true;
}

void glCullFace(GLenum mode) {
    if (mode == GL_FRONT || mode == GL_BACK || mode == GL_FRONT_AND_BACK) Gl().cullFaceMode = mode;
}

void glBlendFunc(GLenum sfactor, GLenum dfactor) {
    // Both factors are checked before either is stored, so a refused call keeps the old pair
    // whole. GL_DST_COLOR for both, for example, fails on the second and changes nothing.
    if (!IsBlendFactor(sfactor, true) || !IsBlendFactor(dfactor, false)) return;
    Gl().blendSource = sfactor;
    Gl().blendDestination = dfactor;
}

void glPolygonMode(GLenum face, GLenum mode) {
    // The mode is settled before a face is touched, so an unknown one returns with both faces
    // unchanged. GL_FRONT_AND_BACK then passes both tests below.
    PolygonMode m;
    switch (mode) {
    case GL_POINT: m = PolygonMode::Point; break;
    case GL_LINE: m = PolygonMode::Line; break;
    case GL_FILL: m = PolygonMode::Fill; break;
    default: return;
    }
    State& s = Gl();
    if (face == GL_FRONT || face == GL_FRONT_AND_BACK) s.frontMode = m;
    if (face == GL_BACK || face == GL_FRONT_AND_BACK) s.backMode = m;
}

void glPolygonOffset(GLfloat factor, GLfloat units) {
    Gl().offsetFactor = factor;
    Gl().offsetUnits = units;
}

// Recorded and also handed to the backend at once. A negative size is refused before either
// happens, so the record and the backend get the same values.
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    if (width < 0 || height < 0) return;
    State& s = Gl();
    s.viewport[0] = x;
    s.viewport[1] = y;
    s.viewport[2] = width;
    s.viewport[3] = height;
    backend::Viewport(x, y, width, height);
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    backend::ClearColor(red, green, blue, alpha);
}

void glClear(GLbitfield mask) { backend::Clear(mask); }

void glColor3f(GLfloat red, GLfloat green, GLfloat blue) { glColor4f(red, green, blue, 1); }

void glColor3fv(const GLfloat* v) {
    if (v) glColor4f(v[0], v[1], v[2], 1);
}

// The values are stored as given, even outside 0 to 1. Vertices already issued keep their colour,
// as glVertex3f copies it.
void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    float* c = Gl().color;
    c[0] = red;
    c[1] = green;
    c[2] = blue;
    c[3] = alpha;
}

}  // namespace webgl::entry
