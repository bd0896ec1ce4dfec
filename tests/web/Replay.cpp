// SPDX-License-Identifier: MIT
// Makes the calls of a captured frame again, through the entry points that
// the browser's OpenGL hands out by name: the program's own calls, on the
// browser's OpenGL, with nothing of the desktop in between.
#include "Replay.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>
#include <tuple>
#include <vector>

#include "CallStream.h"
#include "WebGL11.h"

namespace {

// Reads a stream of recorded calls from front to back and makes each one once its arguments are
// read. ReplayCalls loops over the names; Replayer::Call handles the calls that need pointers,
// arrays or quadrics and passes the rest to Scalar, where Numbers takes the arguments from the
// function's own type. They all share one reader, so each branch must take exactly what the writer
// put there: one number too many or too few, and the next name is read from the wrong byte.
template <typename F>
F Entry(const char* name) {
    return reinterpret_cast<F>(webgl::ProcAddress(name));
}
// Type and name come from the same token, so they cannot disagree. decltype does not evaluate its
// operand, so this makes no link to the function itself.
#define DUNREL_ENTRY(name) Entry<decltype(&::name)>(#name)

// A call whose arguments are all numbers: read in order, each cast to its
// parameter's type.
template <typename R, typename... A>
bool Numbers(R (*f)(A...), CallStreamReader& in) {
    // An entry point that was not found ends the replay with the call's name instead of a jump
    // through null.
    if (f == nullptr) return false;
    // The braces matter: a braced list is evaluated left to right, while the arguments of a plain
    // call may be read in any order. A double holds floats and 32-bit integers exactly, so the
    // casts give back the recorded values.
    std::tuple<A...> args{static_cast<A>(in.Number())...};
    std::apply(f, args);
    return true;
}

struct Replayer {
    CallStreamReader& in;
    std::vector<GLUquadric*> quadrics;
    std::vector<float> positions, normals;
    std::vector<GLuint> indices;

    // The list is in order of making, so number 1 is the second gluNewQuadric of the stream. A
    // number past its end gives null.
    GLUquadric* Quadric() {
        const std::size_t i = std::size_t(in.Number());
        return i < quadrics.size() ? quadrics[i] : nullptr;
    }

    bool Draw() {
        const GLenum mode = GLenum(in.Number());
        const GLsizei count = GLsizei(in.Number());
        const std::uint32_t first = in.U32(), n = in.U32();
        const bool hasNormals = in.U8() != 0;
        if (in.Failed() || count < 0) return false;
        indices.resize(std::size_t(count));
        for (GLuint& i : indices) i = in.U32();
        // The indices stay as recorded, so the vertices must go back to their old places: first 10
        // and n 4 need room for 14 vertices, 42 floats, and the 12 floats read go in from float
        // 30.
        positions.resize(3 * (std::size_t(first) + n));
        normals.resize(3 * (std::size_t(first) + n));
        in.Floats(positions.data() + 3 * std::size_t(first), 3 * std::size_t(n));
        if (hasNormals) in.Floats(normals.data() + 3 * std::size_t(first), 3 * std::size_t(n));
        // The arrays may have moved as they grew: point at them again.
        DUNREL_ENTRY(glVertexPointer)(3, GL_FLOAT, 0, positions.data());
        if (hasNormals) DUNREL_ENTRY(glNormalPointer)(GL_FLOAT, 0, normals.data());
        DUNREL_ENTRY(glDrawElements)(mode, count, GL_UNSIGNED_INT, indices.data());
        return true;
    }

    bool Call(const std::string& name) {
        if (name == "glColor3fv") {
            float v[3];
            for (float& c : v) c = float(in.Number());
            DUNREL_ENTRY(glColor3fv)(v);
        } else if (name == "glMultMatrixf") {
            float m[16];
            for (float& c : m) c = float(in.Number());
            DUNREL_ENTRY(glMultMatrixf)(m);
        } else if (name == "glLightfv") {
            const GLenum light = GLenum(in.Number()), pname = GLenum(in.Number());
            float v[4];
            for (float& c : v) c = float(in.Number());
            DUNREL_ENTRY(glLightfv)(light, pname, v);
        } else if (name == "glGetFloatv") {
            float scratch[16];
            DUNREL_ENTRY(glGetFloatv)(GLenum(in.Number()), scratch);
        } else if (name == "glVertexPointer") {
            const GLint size = GLint(in.Number());
            const GLenum type = GLenum(in.Number());
            const GLsizei stride = GLsizei(in.Number());
            // The recorded pointer means nothing here. Draw sets the pointer again once the
            // vertices have been read.
            DUNREL_ENTRY(glVertexPointer)(size, type, stride, positions.data());
        } else if (name == "glNormalPointer") {
            const GLenum type = GLenum(in.Number());
            const GLsizei stride = GLsizei(in.Number());
            DUNREL_ENTRY(glNormalPointer)(type, stride, normals.data());
        } else if (name == "glDrawElements") {
            return Draw();
        } else if (name == "gluNewQuadric") {
            quadrics.push_back(DUNREL_ENTRY(gluNewQuadric)());
        } else if (name == "gluSphere") {
            // One statement for each step keeps the reads in stream order, the quadric's number
            // first.
            GLUquadric* q = Quadric();
            const GLdouble radius = in.Number();
            const GLint slices = GLint(in.Number()), stacks = GLint(in.Number());
            DUNREL_ENTRY(gluSphere)(q, radius, slices, stacks);
        } else if (name == "gluCylinder") {
            GLUquadric* q = Quadric();
            const GLdouble base = in.Number(), top = in.Number(), height = in.Number();
            const GLint slices = GLint(in.Number()), stacks = GLint(in.Number());
            DUNREL_ENTRY(gluCylinder)(q, base, top, height, slices, stacks);
        } else {
            return Scalar(name);
        }
        return true;
    }

    bool Scalar(const std::string& name) {
#define DUNREL_NUMBERS(entry) \
    if (name == #entry) return Numbers(DUNREL_ENTRY(entry), in);
        DUNREL_NUMBERS(glBegin)
        DUNREL_NUMBERS(glBlendFunc)
        DUNREL_NUMBERS(glClear)
        DUNREL_NUMBERS(glClearColor)
        DUNREL_NUMBERS(glColor3f)
        DUNREL_NUMBERS(glColor4f)
        DUNREL_NUMBERS(glCullFace)
        DUNREL_NUMBERS(glDisable)
        DUNREL_NUMBERS(glEnable)
        DUNREL_NUMBERS(glEnableClientState)
        DUNREL_NUMBERS(glEnd)
        DUNREL_NUMBERS(glFrustum)
        DUNREL_NUMBERS(glLightf)
        DUNREL_NUMBERS(glLoadIdentity)
        DUNREL_NUMBERS(glMatrixMode)
        DUNREL_NUMBERS(glPolygonMode)
        DUNREL_NUMBERS(glPolygonOffset)
        DUNREL_NUMBERS(glPopMatrix)
        DUNREL_NUMBERS(glPushMatrix)
        DUNREL_NUMBERS(glRotatef)
        DUNREL_NUMBERS(glScalef)
        DUNREL_NUMBERS(glTranslatef)
        DUNREL_NUMBERS(glVertex3i)
        DUNREL_NUMBERS(glViewport)
#undef DUNREL_NUMBERS
        return false;  // a call the capture does not write
    }
};

}  // namespace

const char* ReplayCalls(const unsigned char* data, std::size_t size) {
    CallStreamReader in(data, size);
    Replayer replayer{in, {}, {}, {}, {}};
    while (!in.AtEnd()) {
        const std::string name = in.Name();
        if (!replayer.Call(name) || in.Failed()) {
            // Static, so that the text outlives the return; it holds until the next failure. A
            // name cut short by the end of the data comes back empty, matches no call and ends
            // here too.
            static std::string why;
            why = "cannot replay the call " + name;
            return why.c_str();
        }
    }
    return nullptr;
}
