// SPDX-License-Identifier: MIT
#include "Backend.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <vector>

#include "Shaders.h"

namespace webgl::backend {

namespace {

// Draws geometry through WebGL 2 with one shader program, one vertex array and three buffers,
// bound to the context that is current. Draw either passes its arrays straight to DrawNow or,
// while a Joinable lives and no per-vertex colours are given, appends them to a batch that Flush
// later draws in one call. DrawNow first makes sure of the context through Ready, then sends only
// the switches and uniforms that differ from its records of the last ones sent. Attach builds the
// objects anew and resets those records. A batch carries no state: Flush reads Gl() when it draws,
// so it must run before state changes.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kColor = 2 };

struct Uniforms {
    GLint modelView, projection, normalMatrix, lighting, lightOn, sceneColor, ambient, diffuse, specular,
        lightPosition, spotDirection, spotCosCutoff, spotExponent, attenuation, shininess;
};

// The names here mean something only in the context stored beside them. Ready compares that handle
// with the current one before they are used.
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
    // These defaults are OpenGL's initial values. Attach disables the four switches by fixed
    // calls, so they must stay false here to match.
    bool depthTest = false, blend = false, cull = false, offset = false;
    GLenum cullFace = GL_BACK;
    GLenum blendSource = GL_ONE, blendDestination = GL_ZERO;
    float offsetFactor = 0, offsetUnits = 0;
};
Applied applied;

// Returns 0 on failure, with why pointing at a string literal that nobody has to free; the failed
// shader is already deleted by then.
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

// Cull face, blend factors and offset are sent only while their switch is on. The record holds
// what was last sent, not last asked for, so a change made while a switch is off is still noticed
// when it goes on again.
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

// The values the program holds, so that a draw uploads only what changed:
// the strips of one pass share every one of them.
struct UniformValues {
    float modelView[16], projection[16], normalMatrix[9];
    GLint lighting, lightOn;
    float sceneColor[4], ambient[3], diffuse[3], specular[3], lightPosition[4], spotDirection[3];
    // spotCosCutoff is -2 for a cut-off of 180 degrees, a value no real cosine takes; otherwise it
    // lies from 0 to 1, so 60 degrees gives 0.5.
    float spotCosCutoff, spotExponent, attenuation[3], shininess;
};
UniformValues uploaded{};
// False until a draw with lighting on has sent the full set; while it is false, comparisons with
// the record count for nothing.
bool uploadedKnown = false;

// Multiplies the light's colours by the fixed material's here, once per draw, so that the shader
// receives finished products. Called only with lighting on.
void LightValues(const State& s, UniformValues& v) {
    s.modelView.back().NormalMatrix(v.normalMatrix);
    v.lightOn = s.light0;
    const Light& l = s.light;
    using M = Material;
    for (int i = 0; i < 3; ++i) {
        v.sceneColor[i] = M::emission[i] + M::modelAmbient[i] * M::ambient[i];
        v.ambient[i] = l.ambient[i] * M::ambient[i];
        v.diffuse[i] = l.diffuse[i] * M::diffuse[i];
        v.specular[i] = l.specular[i] * M::specular[i];
    }
    v.sceneColor[3] = M::diffuse[3];
    v.shininess = M::shininess;

    for (int i = 0; i < 4; ++i) v.lightPosition[i] = l.position[i];
    if (v.lightPosition[3] == 0) {
        // A direction: only its way counts.
        const float* p = v.lightPosition;
        const float length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        // A zero vector stays as it is rather than being divided by zero; (0, 3, 4, 0) becomes (0,
        // 0.6, 0.8, 0).
        if (length > 0)
            for (int i = 0; i < 3; ++i) v.lightPosition[i] /= length;
    }
    const float* d = l.spotDirection;
    const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int i = 0; i < 3; ++i) v.spotDirection[i] = length > 0 ? d[i] / length : d[i];
    // Mesa keeps the cosine at 0 or above; a cut-off of 180 is no spot at all.
    v.spotCosCutoff = l.spotCutoff == 180
                          ? -2.0f
                          : std::fmax(0.0f, float(std::cos(l.spotCutoff * std::numbers::pi / 180.0)));
    v.spotExponent = l.spotExponent;
    v.attenuation[0] = l.constantAttenuation;
    v.attenuation[1] = l.linearAttenuation;
    v.attenuation[2] = l.quadraticAttenuation;
}

void ApplyUniforms(const State& s) {
    // Starting from the last record keeps the light fields at what the program really holds when
    // lighting is off and LightValues is skipped.
    UniformValues v = uploaded;
    std::memcpy(v.modelView, s.modelView.back().m, sizeof v.modelView);
    std::memcpy(v.projection, s.projection.back().m, sizeof v.projection);
    v.lighting = s.lighting;
    if (s.lighting) LightValues(s, v);

    const Uniforms& u = objects.u;
    const bool all = !uploadedKnown;
    auto changed = [&](const auto& now, const auto& before) {
        // The parameters are references so that arrays keep their type: sizeof then covers the
        // whole array, not a pointer. The comparison is by bytes, so 0 and -0 count as different,
        // which costs only an extra upload.
        return all || std::memcmp(&now, &before, sizeof now) != 0;
    };
    if (changed(v.modelView, uploaded.modelView)) glUniformMatrix4fv(u.modelView, 1, GL_FALSE, v.modelView);
    if (changed(v.projection, uploaded.projection))
        glUniformMatrix4fv(u.projection, 1, GL_FALSE, v.projection);
    if (changed(v.lighting, uploaded.lighting)) glUniform1i(u.lighting, v.lighting);
    // The light uniforms are left alone in an unlit draw. After Attach, unlit draws therefore send
    // the matrices each time, and the first lit one sends everything.
    if (s.lighting) {
        if (changed(v.normalMatrix, uploaded.normalMatrix))
            glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, v.normalMatrix);
        if (changed(v.lightOn, uploaded.lightOn)) glUniform1i(u.lightOn, v.lightOn);
        if (changed(v.sceneColor, uploaded.sceneColor)) glUniform4fv(u.sceneColor, 1, v.sceneColor);
        if (changed(v.ambient, uploaded.ambient)) glUniform3fv(u.ambient, 1, v.ambient);
        if (changed(v.diffuse, uploaded.diffuse)) glUniform3fv(u.diffuse, 1, v.diffuse);
        if (changed(v.specular, uploaded.specular)) glUniform3fv(u.specular, 1, v.specular);
        if (changed(v.lightPosition, uploaded.lightPosition))
            glUniform4fv(u.lightPosition, 1, v.lightPosition);
        if (changed(v.spotDirection, uploaded.spotDirection))
            glUniform3fv(u.spotDirection, 1, v.spotDirection);
        if (changed(v.spotCosCutoff, uploaded.spotCosCutoff)) glUniform1f(u.spotCosCutoff, v.spotCosCutoff);
        if (changed(v.spotExponent, uploaded.spotExponent)) glUniform1f(u.spotExponent, v.spotExponent);
        if (changed(v.attenuation, uploaded.attenuation)) glUniform3fv(u.attenuation, 1, v.attenuation);
        if (changed(v.shininess, uploaded.shininess)) glUniform1f(u.shininess, v.shininess);
    }
    uploaded = v;
    // Light values not uploaded while lighting was off are still unknown.
    if (all && !s.lighting) return;
    uploadedKnown = true;
}

// The draws of consecutive glDrawElements calls, kept to be drawn as one.
// Between two such calls no state can change: every other entry point
// draws these first.
struct Pending {
    // Mode and cull describe the batch only while indices is not empty; Draw sets both again with
    // each addition.
    Mode mode = Mode::Triangles;
    bool cull = false;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
Pending pending;
// A count rather than a flag, so that nested Joinable objects work.
int joining = 0;

// True when WebGL can be called: a context is current, and this is bound
// to it, binding now if it is not (the OS half's explicit attach is then
// only missed for its error report).
bool Ready() {
    // Ready may call Attach, which discards the pending batch and resets the records of sent
    // state. Callers must therefore ask it before they compare anything with those records.
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE current = emscripten_webgl_get_current_context();
    if (current == 0) return false;
    if (objects.attached && objects.context == current) return true;
    // A context that cannot serve is not tried again at every call.
    static EMSCRIPTEN_WEBGL_CONTEXT_HANDLE refused = 0;
    if (current == refused) return false;
    const char* why = nullptr;
    if (Attach(&why)) return true;
    // Only Ready heeds this. An explicit Attach may still succeed on the same context, and the
    // test for an attached context above then passes first.
    refused = current;
    return false;
}

void DrawNow(const State& s, Mode mode, const Vertex* vertices, const float* colors, int vertexCount,
             const std::uint32_t* indices, int count, bool cullWithWebGL) {
    if (count <= 0 || vertexCount <= 0 || !Ready()) return;
    // WebGL culls only when both the caller and the state ask for it.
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
        // The pointer call captures whichever buffer is bound to GL_ARRAY_BUFFER, so the colour
        // buffer must be bound before it.
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    } else {
        glDisableVertexAttribArray(kColor);
        // With the array disabled, every vertex takes this one colour. The value is not part of
        // the vertex array object, so it is set at each such draw.
        glVertexAttrib4fv(kColor, s.color);
    }
    // The index buffer needs no binding here: the vertex array, bound since Attach, remembers it.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(count * sizeof(std::uint32_t)), indices, GL_STREAM_DRAW);
    // Mode's values are passed on unchanged as WebGL's primitive constants. The null is an offset
    // of 0 into the index buffer, not a client pointer.
    glDrawElements(GLenum(mode), count, GL_UNSIGNED_INT, nullptr);
}

}  // namespace

bool Attach(const char** why) {
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE current = emscripten_webgl_get_current_context();
    if (current == 0) {
        *why = "No WebGL context is current.";
        return false;
    }
    // The old objects go first, so a failure further down leaves nothing attached rather than a
    // half-built set.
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
    // A shader attached to a program is only marked for deletion and goes when the program does,
    // so both can be released before the link is checked.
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
    // Filled by position: the names must follow the order in which Uniforms declares its fields.
    u = {at("uModelView"),    at("uProjection"),    at("uNormalMatrix"),  at("uLighting"),
         at("uLightOn"),      at("uSceneColor"),    at("uAmbient"),       at("uDiffuse"),
         at("uSpecular"),     at("uLightPosition"), at("uSpotDirection"), at("uSpotCosCutoff"),
         at("uSpotExponent"), at("uAttenuation"),   at("uShininess")};

    glGenVertexArrays(1, &objects.vertexArray);
    // Bound before the attribute and index buffer calls, because it is what records them, and left
    // bound for all draws.
    glBindVertexArray(objects.vertexArray);
    glGenBuffers(1, &objects.vertexBuffer);
    glGenBuffers(1, &objects.colorBuffer);
    glGenBuffers(1, &objects.indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, objects.vertexBuffer);
    // Attribute numbers are neither bound by name nor queried, so the vertex shader must place its
    // inputs at the numbers in Attribute.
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
    // A new program holds none of the recorded values, even where the next draw's happen to equal
    // them.
    uploadedKnown = false;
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
    // Pending draws are dropped, not drawn, even when nothing is attached. Call Flush first if
    // they should appear.
    pending = Pending{};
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
    // Draws still pending were made for the old viewport and must reach WebGL before it changes.
    Flush();
    if (Ready()) glViewport(x, y, width, height);
}

void ClearColor(float r, float g, float b, float a) {
    // No flush is needed: the clear colour affects only glClear, and Clear draws the batch before
    // that.
    if (Ready()) glClearColor(r, g, b, a);
}

void Clear(std::uint32_t mask) {
    Flush();
    // Other bits are masked off because glClear rejects a mask with an unknown bit and then clears
    // nothing.
    if (Ready()) glClear(mask & (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT));
}

// A joined draw copies the vertices and indices, so the caller may reuse its arrays on return.
// Draws with their own colours never join, as the batch has no room for them.
void Draw(const State& s, Mode mode, const Vertex* vertices, const float* colors, int vertexCount,
          const std::uint32_t* indices, int count, bool cullWithWebGL) {
    if (count <= 0 || vertexCount <= 0) return;
    const bool join = joining > 0 && colors == nullptr;
    // A draw that cannot extend the batch sends it out first, which keeps the drawing order.
    if (!pending.indices.empty() && (!join || mode != pending.mode || cullWithWebGL != pending.cull)) Flush();
    if (!join) {
        DrawNow(s, mode, vertices, colors, vertexCount, indices, count, cullWithWebGL);
        return;
    }
    pending.mode = mode;
    pending.cull = cullWithWebGL;
    // Taken before the new vertices go in. With 4 vertices pending, a strip indexed 0, 1, 2 is
    // stored as 4, 5, 6.
    const std::uint32_t base = std::uint32_t(pending.vertices.size());
    // A strip or fan of its own: WebGL 2 always restarts at the largest index.
    const bool connected = mode == Mode::TriangleStrip || mode == Mode::TriangleFan ||
                           mode == Mode::LineStrip || mode == Mode::LineLoop;
    // Two strips of four become 0 1 2 3, the restart index, 4 5 6 7. Separate triangles or lines
    // need no such break.
    if (connected && !pending.indices.empty()) pending.indices.push_back(0xFFFFFFFFu);
    pending.vertices.insert(pending.vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < count; ++i) pending.indices.push_back(base + indices[i]);
}

void Flush() {
    if (pending.indices.empty()) return;
    // Taken out first: drawing may bind to a new context, which drops
    // whatever is pending.
    Pending batch = std::move(pending);
    // A moved-from vector's contents are unspecified, so pending is set to a known empty state.
    pending = Pending{};
    DrawNow(Gl(), batch.mode, batch.vertices.data(), nullptr, int(batch.vertices.size()),
            batch.indices.data(), int(batch.indices.size()), batch.cull);
    // The storage is kept for the next batch, so a frame allocates nothing.
    batch.vertices.clear();
    batch.indices.clear();
    // Clearing keeps the vectors' capacity; the batch is handed back only if nothing new has been
    // queued, which it would overwrite.
    if (pending.indices.empty()) pending = std::move(batch);
}

Joinable::Joinable() { ++joining; }
// Ending the scope draws nothing. The batch stays pending, so the next scope can add to it.
Joinable::~Joinable() { --joining; }

}  // namespace webgl::backend
