// SPDX-License-Identifier: MIT
// GL_LIGHT0's parameters. The position and the spot direction are taken
// into eye coordinates by the model-view matrix current when they are set,
// as OpenGL does; values OpenGL refuses leave the light as it was.
#include "Entries.h"
#include "State.h"

namespace webgl::entry {

namespace {

void Copy4(float* to, const GLfloat* from) {
    for (int i = 0; i < 4; ++i) to[i] = from[i];
}

void SetScalar(Light& l, GLenum pname, GLfloat v) {
    switch (pname) {
    case GL_SPOT_EXPONENT:
        if (v >= 0 && v <= 128) l.spotExponent = v;
        return;
    case GL_SPOT_CUTOFF:
        if ((v >= 0 && v <= 90) || v == 180) l.spotCutoff = v;
        return;
    case GL_CONSTANT_ATTENUATION:
        if (v >= 0) l.constantAttenuation = v;
        return;
    case GL_LINEAR_ATTENUATION:
        if (v >= 0) l.linearAttenuation = v;
        return;
    case GL_QUADRATIC_ATTENUATION:
        if (v >= 0) l.quadraticAttenuation = v;
        return;
    default: return;  // not a light parameter
    }
}

}  // namespace

void glLightf(GLenum light, GLenum pname, GLfloat param) {
    if (light != GL_LIGHT0) return;
    SetScalar(Gl().light, pname, param);
}

void glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
    if (light != GL_LIGHT0 || params == nullptr) return;
    State& s = Gl();
    Light& l = s.light;
    switch (pname) {
    case GL_AMBIENT: Copy4(l.ambient, params); break;
    case GL_DIFFUSE: Copy4(l.diffuse, params); break;
    case GL_SPECULAR: Copy4(l.specular, params); break;
    case GL_POSITION: s.modelView.back().Transform(params, l.position); break;
    case GL_SPOT_DIRECTION: {
        // A direction: the upper 3 x 3 part only.
        const float d[4] = {params[0], params[1], params[2], 0};
        float eye[4];
        s.modelView.back().Transform(d, eye);
        for (int i = 0; i < 3; ++i) l.spotDirection[i] = eye[i];
        break;
    }
    default: SetScalar(l, pname, params[0]); break;
    }
}

}  // namespace webgl::entry
