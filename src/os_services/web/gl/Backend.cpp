// SPDX-License-Identifier: MIT
#include "Backend.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "Shaders.h"

namespace webgl::backend {

namespace {

enum Attribute : GLuint { kPosition = 0, kNormal = 1, kColor = 2 };

struct Uniforms {
    GLint modelView, projection, normalMatrix, lighting, lightOn, sceneColor, ambient, diffuse, specular,
        lightPosition, spotDirection, spotCosCutoff, spotExponent, attenuation, shininess;
};

struct Objects {
    bool attached = false;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    GLuint program = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint colorBuffer = 0;
    GLuint indexBuffer = 0;
    Uniforms u{};
};
Objects objects;

// What WebGL was last told, so that a draw sets only what changed.
struct Applied {
    bool depthTest = false, blend = false, cull = false, offset = false;
    GLenum cullFace = GL_BACK;
    GLenum blendSource = GL_ONE, blendDestination = GL_ZERO;
    float offsetFactor = 0, offsetUnits = 0;
};
Applied applied;

GLuint Compile(GLenum kind, const char* source, const char** why) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        *why = kind == GL_VERTEX_SHADER ? "The vertex shader does not compile."
                                        : "The fragment shader does not compile.";
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void Switch(GLenum cap, bool on, bool& current) {
    if (on == current) return;
    if (on)
        glEnable(cap);
    else
        glDisable(cap);
    current = on;
}

void ApplySwitches(const State& s, bool cull) {
    Switch(GL_DEPTH_TEST, s.depthTest, applied.depthTest);
    Switch(GL_BLEND, s.blend, applied.blend);
    Switch(GL_CULL_FACE, cull, applied.cull);
    Switch(GL_POLYGON_OFFSET_FILL, s.polygonOffsetFill, applied.offset);
    if (cull && s.cullFaceMode != applied.cullFace) {
        glCullFace(s.cullFaceMode);
        applied.cullFace = s.cullFaceMode;
    }
    if (s.blend && (s.blendSource != applied.blendSource || s.blendDestination != applied.blendDestination)) {
        glBlendFunc(s.blendSource, s.blendDestination);
        applied.blendSource = s.blendSource;
        applied.blendDestination = s.blendDestination;
    }
    if (s.polygonOffsetFill &&
        (s.offsetFactor != applied.offsetFactor || s.offsetUnits != applied.offsetUnits)) {
        glPolygonOffset(s.offsetFactor, s.offsetUnits);
        applied.offsetFactor = s.offsetFactor;
        applied.offsetUnits = s.offsetUnits;
    }
}

void ApplyUniforms(const State& s) {
    const Uniforms& u = objects.u;
    const Matrix& mv = s.modelView.back();
    glUniformMatrix4fv(u.modelView, 1, GL_FALSE, mv.m);
    glUniformMatrix4fv(u.projection, 1, GL_FALSE, s.projection.back().m);
    glUniform1i(u.lighting, s.lighting);
    if (!s.lighting) return;
    float normalMatrix[9];
    mv.NormalMatrix(normalMatrix);
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normalMatrix);
    glUniform1i(u.lightOn, s.light0);

    const Light& l = s.light;
    using M = Material;
    glUniform4f(u.sceneColor, M::emission[0] + M::modelAmbient[0] * M::ambient[0],
                M::emission[1] + M::modelAmbient[1] * M::ambient[1],
                M::emission[2] + M::modelAmbient[2] * M::ambient[2], M::diffuse[3]);
    glUniform3f(u.ambient, l.ambient[0] * M::ambient[0], l.ambient[1] * M::ambient[1],
                l.ambient[2] * M::ambient[2]);
    glUniform3f(u.diffuse, l.diffuse[0] * M::diffuse[0], l.diffuse[1] * M::diffuse[1],
                l.diffuse[2] * M::diffuse[2]);
    glUniform3f(u.specular, l.specular[0] * M::specular[0], l.specular[1] * M::specular[1],
                l.specular[2] * M::specular[2]);
    glUniform1f(u.shininess, M::shininess);

    float p[4] = {l.position[0], l.position[1], l.position[2], l.position[3]};
    if (p[3] == 0) {
        // A direction: only its way counts.
        const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        if (length > 0)
            for (int i = 0; i < 3; ++i) p[i] /= length;
    }
    glUniform4fv(u.lightPosition, 1, p);

    float d[3] = {l.spotDirection[0], l.spotDirection[1], l.spotDirection[2]};
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length > 0)
        for (float& c : d) c /= length;
    glUniform3fv(u.spotDirection, 1, d);
    // Mesa keeps the cosine at 0 or above; a cut-off of 180 is no spot at all.
    const float cosCutoff = l.spotCutoff == 180
                                ? -2.0f
                                : std::fmax(0.0f, float(std::cos(l.spotCutoff * std::numbers::pi / 180.0)));
    glUniform1f(u.spotCosCutoff, cosCutoff);
    glUniform1f(u.spotExponent, l.spotExponent);
    glUniform3f(u.attenuation, l.constantAttenuation, l.linearAttenuation, l.quadraticAttenuation);
}

// True when WebGL can be called: a context is current, and this is bound
// to it, binding now if it is not (the OS half's explicit attach is then
// only missed for its error report).
bool Ready() {
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE current = emscripten_webgl_get_current_context();
    if (current == 0) return false;
    if (objects.attached && objects.context == current) return true;
    // A context that cannot serve is not tried again at every call.
    static EMSCRIPTEN_WEBGL_CONTEXT_HANDLE refused = 0;
    if (current == refused) return false;
    const char* why = nullptr;
    if (Attach(&why)) return true;
    refused = current;
    return false;
}

}  // namespace

bool Attach(const char** why) {
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE current = emscripten_webgl_get_current_context();
    if (current == 0) {
        *why = "No WebGL context is current.";
        return false;
    }
    Detach();
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, why);
    if (vs == 0) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, why);
    if (fs == 0) {
        glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        *why = "The shader program does not link.";
        glDeleteProgram(program);
        return false;
    }
    objects.program = program;
    glUseProgram(program);
    Uniforms& u = objects.u;
    auto at = [program](const char* name) { return glGetUniformLocation(program, name); };
    u = {at("uModelView"),    at("uProjection"),    at("uNormalMatrix"),  at("uLighting"),
         at("uLightOn"),      at("uSceneColor"),    at("uAmbient"),       at("uDiffuse"),
         at("uSpecular"),     at("uLightPosition"), at("uSpotDirection"), at("uSpotCosCutoff"),
         at("uSpotExponent"), at("uAttenuation"),   at("uShininess")};

    glGenVertexArrays(1, &objects.vertexArray);
    glBindVertexArray(objects.vertexArray);
    glGenBuffers(1, &objects.vertexBuffer);
    glGenBuffers(1, &objects.colorBuffer);
    glGenBuffers(1, &objects.indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, objects.vertexBuffer);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, objects.indexBuffer);

    // OpenGL's initial switches, said outright: a canvas hands out the same
    // context again, with whatever an earlier owner left in it.
    applied = Applied{};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(applied.cullFace);
    glBlendFunc(applied.blendSource, applied.blendDestination);
    glPolygonOffset(applied.offsetFactor, applied.offsetUnits);
    glClearColor(0, 0, 0, 0);
    objects.attached = true;
    objects.context = current;
    return true;
}

void Detach() {
    if (!objects.attached) return;
    // Another context's objects cannot be deleted from here; they go with it.
    if (emscripten_webgl_get_current_context() != objects.context) {
        objects = Objects{};
        return;
    }
    glDeleteBuffers(1, &objects.vertexBuffer);
    glDeleteBuffers(1, &objects.colorBuffer);
    glDeleteBuffers(1, &objects.indexBuffer);
    glDeleteVertexArrays(1, &objects.vertexArray);
    glDeleteProgram(objects.program);
    objects = Objects{};
}

void Viewport(int x, int y, int width, int height) {
    if (Ready()) glViewport(x, y, width, height);
}

void ClearColor(float r, float g, float b, float a) {
    if (Ready()) glClearColor(r, g, b, a);
}

void Clear(std::uint32_t mask) {
    if (Ready()) glClear(mask & (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT));
}

void Draw(const State& s, Mode mode, const Vertex* vertices, const float* colors, int vertexCount,
          const std::uint32_t* indices, int count, bool cullWithWebGL) {
    if (count <= 0 || vertexCount <= 0 || !Ready()) return;
    ApplySwitches(s, cullWithWebGL && s.cullFace);
    ApplyUniforms(s);

    // Streamed: the client's arrays change between draws (the walls are the
    // surface's lattice flattened), so nothing can be kept.
    glBindBuffer(GL_ARRAY_BUFFER, objects.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount * sizeof(Vertex)), vertices, GL_STREAM_DRAW);
    if (colors) {
        glBindBuffer(GL_ARRAY_BUFFER, objects.colorBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertexCount * 4 * sizeof(float)), colors, GL_STREAM_DRAW);
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    } else {
        glDisableVertexAttribArray(kColor);
        glVertexAttrib4fv(kColor, s.color);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(count * sizeof(std::uint32_t)), indices, GL_STREAM_DRAW);
    glDrawElements(GLenum(mode), count, GL_UNSIGNED_INT, nullptr);
}

}  // namespace webgl::backend
