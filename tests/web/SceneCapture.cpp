// SPDX-License-Identifier: MIT
// Draws the scene's first frame with Mesa, at states and an animation time
// fixed here, and keeps for each state the picture and every GL and GLU call
// the scene made, for the browser to draw the same frame from.
//   dunrel_scene_capture FOLDER
// writes FOLDER/<state>.calls, FOLDER/<state>.rgba (bottom row first) and
// FOLDER/states.txt: one line "<state> <width> <height> filled" or
// "<state> <width> <height> lines <filled state>" each.
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CallStream.h"
#include "MyRenderer.h"
#include "Process.h"
#include "TestWindow.h"

namespace {

// Draws a fixed list of states in one window and saves, for each, the calls made and the pixels
// they gave. main makes a new renderer for each state and hands it to Shoot with a function that
// sets it up. Shoot runs set-up and frame while a Capture lives: the Capture swaps the gl function
// pointers for lambdas that write a call to the stream and then make the real one. The pixels are
// read after the pointers are put back, so reading them leaves no trace in the stream.
constexpr int kWidth = 640, kHeight = 480;
// Any time will do, as long as both sides draw the same one.
constexpr std::uint32_t kElapsedMs = 1234;

// A state drawn with lines names the filled state its picture must differ
// from, so that lines that were not drawn cannot pass.
struct SceneState {
    // Used as the file name and as the first word of a line in states.txt, whose fields are split
    // by spaces, so it must hold none.
    const char* name;
    const char* linesOver;  // null for a filled state
    // Runs after Init and after Wireframe is set, so it can change both. ElapsedMs is set after it
    // and cannot be changed here.
    std::function<void(CmyRenderer&)> set;
};

// The five the browser must match, then more of the light's terms.
const SceneState kStates[] = {
    {"default", nullptr, [](CmyRenderer&) {}},
    {"cutoff90", nullptr, [](CmyRenderer& r) { r.SpotCutoff = 90; }},
    {"c2", nullptr, [](CmyRenderer& r) { r.Scene_Complexity = 2; }},
    {"c127", nullptr, [](CmyRenderer& r) { r.Scene_Complexity = 127; }},
    {"wire", "default", [](CmyRenderer&) {}},
    {"directional", nullptr, [](CmyRenderer& r) { r.LightPosition[3] = 0; }},
    {"narrow-spot", nullptr,
     [](CmyRenderer& r) {
         r.SpotCutoff = 30;
         r.SpotExponent = 20;
         r.SpotDirection = {1, -1, 0.5f};
     }},
    {"attenuation", nullptr,
     [](CmyRenderer& r) {
         r.ConstantAttenuation = 1;
         r.LinearAttenuation = 0.2f;
         r.QuadraticAttenuation = 0.01f;
     }},
    {"coloured", nullptr,
     [](CmyRenderer& r) {
         r.Ambient = {-0.5f, 0.3f, 0.1f, 1};
         r.Diffuse = {1, -1, 0.5f, 1};
         r.LightPosition = {30, 20, 5, 1};
     }},
};

// The framework's own scene: immediate mode, and back faces as outlines
// once a drag has turned the pyramid round.
struct PyramidState {
    const char* name;
    // Goes only into states.txt; unlike a SceneState's, it does not switch Wireframe on.
    const char* linesOver;
    int dragX;
};
const PyramidState kPyramids[] = {{"pyramid", nullptr, 0}, {"pyramid-back", "pyramid", 360}};

// While it lives, the scene's entry points write their calls down and then
// go on to Mesa's.
class Capture {
public:
    // The current pointers must be copied before the recording ones go in, or each lambda would
    // forward to itself without end. For the same reason only one Capture may live at a time: a
    // second would take the first one's lambdas for the real functions.
    Capture() {
        real_ = Table::Current();
        Table::Recording().Install();
        active_ = this;
    }
    // Runs also when the scene or a lambda throws, so the gl pointers do not stay on lambdas whose
    // Capture is gone.
    ~Capture() {
        real_.Install();
        active_ = nullptr;
    }
    // Dies with the Capture, so the bytes must be taken out before the scope ends.
    CallStreamWriter out;

private:
    // One list of names, included three times, makes the fields, the copy and the installation. A
    // name added to the list also needs its lambda in Recording, which starts from a table with
    // unset pointers. A function not on the list goes straight to Mesa and is not recorded.
    struct Table {
#define DUNREL_CALLED(name) gl::PFN_##name name;
#include "CalledEntryPoints.inc"
#undef DUNREL_CALLED
        static Table Current() {
            Table t;
#define DUNREL_CALLED(name) t.name = gl::name;
#include "CalledEntryPoints.inc"
#undef DUNREL_CALLED
            return t;
        }
        static Table Recording();
        void Install() const {
#define DUNREL_CALLED(name) gl::name = name;
#include "CalledEntryPoints.inc"
#undef DUNREL_CALLED
        }
    };

    // The gl pointers are plain function pointers, so the lambdas can capture nothing and find
    // their Capture through this.
    static Capture* active_;
    Table real_;
    // The place in this list is the quadric's number in the stream.
    std::vector<const GLUquadric*> quadrics_;
    // What the last pointer calls set. OpenGL reads client arrays only at the draw, so the data is
    // not copied before Arrays runs.
    GLint vertexSize_ = 0, vertexStride_ = 0, normalStride_ = 0;
    const float* vertices_ = nullptr;
    const float* normals_ = nullptr;

    // Writes the name, then the numbers from left to right, and returns the real table, so that a
    // lambda can record and forward in one expression. The call is thus on record before Mesa
    // makes it.
    template <typename... A>
    static const Table& Put(const char* name, A... numbers) {
        active_->out.Name(name);
        (active_->out.Number(double(numbers)), ...);
        return active_->real_;
    }
    // Evaluated as an argument of Put, so when it throws, nothing of the call has been written
    // yet.
    static int QuadricNumber(const GLUquadric* q) {
        for (std::size_t i = 0; i < active_->quadrics_.size(); ++i)
            if (active_->quadrics_[i] == q) return int(i);
        throw std::logic_error("a quadric the capture did not see made");
    }
    static void Arrays(GLsizei count, const GLuint* indices);
};

Capture* Capture::active_ = nullptr;

// Writes what follows mode and count in a draw: the range of vertices used, the indices unchanged,
// then that range's data. Indices 4, 5, 7 give first 4, last 7 and n 4, so 12 floats are copied
// from float 12 on, and vertex 6 goes along though no index names it. The replay draws with size 3
// and stride 0, so any other layout has to stop the capture. count must be at least 1, as
// indices[0] starts the range.
void Capture::Arrays(GLsizei count, const GLuint* indices) {
    Capture& c = *active_;
    // The scene's arrays are tightly packed float triples; nothing else is kept.
    if (c.vertexSize_ != 3 || c.vertexStride_ != 0 || c.normalStride_ != 0 || c.vertices_ == nullptr)
        throw std::logic_error("client arrays the capture does not keep");
    GLuint first = indices[0], last = indices[0];
    for (GLsizei i = 0; i < count; ++i) {
        first = std::min(first, indices[i]);
        last = std::max(last, indices[i]);
    }
    const GLuint n = last - first + 1;
    c.out.U32(first);
    c.out.U32(n);
    // The flag goes before the indices because the reader must know early whether a block of
    // normals ends the call.
    c.out.U8(c.normals_ != nullptr);
    for (GLsizei i = 0; i < count; ++i) c.out.U32(indices[i]);
    c.out.Floats(c.vertices_ + 3 * std::size_t(first), 3 * std::size_t(n));
    if (c.normals_) c.out.Floats(c.normals_ + 3 * std::size_t(first), 3 * std::size_t(n));
}

// Builds the table of lambdas. Most pass their arguments to Put and on; those that take pointers
// write out the values pointed at, in the number and order Replayer::Call reads them.
Capture::Table Capture::Table::Recording() {
    Table t;
    t.glBegin = [](GLenum m) { Put("glBegin", m).glBegin(m); };
    t.glBlendFunc = [](GLenum s, GLenum d) { Put("glBlendFunc", s, d).glBlendFunc(s, d); };
    t.glClear = [](GLbitfield m) { Put("glClear", m).glClear(m); };
    t.glClearColor = [](GLclampf r, GLclampf g, GLclampf b, GLclampf a) {
        Put("glClearColor", r, g, b, a).glClearColor(r, g, b, a);
    };
    t.glColor3f = [](GLfloat r, GLfloat g, GLfloat b) { Put("glColor3f", r, g, b).glColor3f(r, g, b); };
    t.glColor3fv = [](const GLfloat* v) { Put("glColor3fv", v[0], v[1], v[2]).glColor3fv(v); };
    t.glColor4f = [](GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
        Put("glColor4f", r, g, b, a).glColor4f(r, g, b, a);
    };
    t.glCullFace = [](GLenum m) { Put("glCullFace", m).glCullFace(m); };
    t.glDisable = [](GLenum c) { Put("glDisable", c).glDisable(c); };
    t.glDrawElements = [](GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
        // Checked before Put, so a refused draw leaves no half-written call.
        if (type != GL_UNSIGNED_INT) throw std::logic_error("indices the capture does not keep");
        Put("glDrawElements", mode, count);
        Arrays(count, static_cast<const GLuint*>(indices));
        active_->real_.glDrawElements(mode, count, type, indices);
    };
    t.glEnable = [](GLenum c) { Put("glEnable", c).glEnable(c); };
    t.glEnableClientState = [](GLenum c) { Put("glEnableClientState", c).glEnableClientState(c); };
    t.glEnd = [] { Put("glEnd").glEnd(); };
    // The parameter t is the frustum's top and hides the table t outside.
    t.glFrustum = [](GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
        Put("glFrustum", l, r, b, t, n, f).glFrustum(l, r, b, t, n, f);
    };
    // Only the question is recorded. The scene gets Mesa's answer, and whatever it works out from
    // that reaches the stream as the arguments of later calls.
    t.glGetFloatv = [](GLenum p, GLfloat* v) { Put("glGetFloatv", p).glGetFloatv(p, v); };
    t.glLightf = [](GLenum l, GLenum p, GLfloat v) { Put("glLightf", l, p, v).glLightf(l, p, v); };
    t.glLightfv = [](GLenum l, GLenum p, const GLfloat* v) {
        // How many values v points at depends on the parameter, and reading more could run past
        // the caller's array. The stream still gets four each time, so the reader needs no such
        // table: a spot direction 1, -1, 0.5 is written as 1, -1, 0.5, 0.
        const int n = p == GL_SPOT_DIRECTION                                                         ? 3
                      : (p == GL_AMBIENT || p == GL_DIFFUSE || p == GL_SPECULAR || p == GL_POSITION) ? 4
                                                                                                     : 1;
        Put("glLightfv", l, p);
        for (int i = 0; i < 4; ++i) active_->out.Number(i < n ? v[i] : 0.0);
        active_->real_.glLightfv(l, p, v);
    };
    t.glLoadIdentity = [] { Put("glLoadIdentity").glLoadIdentity(); };
    t.glMatrixMode = [](GLenum m) { Put("glMatrixMode", m).glMatrixMode(m); };
    t.glMultMatrixf = [](const GLfloat* m) {
        Put("glMultMatrixf");
        for (int i = 0; i < 16; ++i) active_->out.Number(m[i]);
        active_->real_.glMultMatrixf(m);
    };
    t.glNormalPointer = [](GLenum type, GLsizei stride, const GLvoid* p) {
        if (type != GL_FLOAT) throw std::logic_error("normals the capture does not keep");
        active_->normalStride_ = stride;
        active_->normals_ = static_cast<const float*>(p);
        Put("glNormalPointer", type, stride).glNormalPointer(type, stride, p);
    };
    t.glPolygonMode = [](GLenum f, GLenum m) { Put("glPolygonMode", f, m).glPolygonMode(f, m); };
    t.glPolygonOffset = [](GLfloat f, GLfloat u) { Put("glPolygonOffset", f, u).glPolygonOffset(f, u); };
    t.glPopMatrix = [] { Put("glPopMatrix").glPopMatrix(); };
    t.glPushMatrix = [] { Put("glPushMatrix").glPushMatrix(); };
    t.glRotatef = [](GLfloat a, GLfloat x, GLfloat y, GLfloat z) {
        Put("glRotatef", a, x, y, z).glRotatef(a, x, y, z);
    };
    t.glScalef = [](GLfloat x, GLfloat y, GLfloat z) { Put("glScalef", x, y, z).glScalef(x, y, z); };
    t.glTranslatef = [](GLfloat x, GLfloat y, GLfloat z) {
        Put("glTranslatef", x, y, z).glTranslatef(x, y, z);
    };
    t.glVertex3i = [](GLint x, GLint y, GLint z) { Put("glVertex3i", x, y, z).glVertex3i(x, y, z); };
    t.glVertexPointer = [](GLint size, GLenum type, GLsizei stride, const GLvoid* p) {
        if (type != GL_FLOAT) throw std::logic_error("positions the capture does not keep");
        active_->vertexSize_ = size;
        active_->vertexStride_ = stride;
        active_->vertices_ = static_cast<const float*>(p);
        Put("glVertexPointer", size, type, stride).glVertexPointer(size, type, stride, p);
    };
    t.glViewport = [](GLint x, GLint y, GLsizei w, GLsizei h) {
        Put("glViewport", x, y, w, h).glViewport(x, y, w, h);
    };
    t.gluCylinder = [](GLUquadric* q, GLdouble b, GLdouble t, GLdouble h, GLint sl, GLint st) {
        Put("gluCylinder", QuadricNumber(q), b, t, h, sl, st).gluCylinder(q, b, t, h, sl, st);
    };
    // The pointer is known only after Mesa's call, so it is listed afterwards. Replayer also
    // appends once for each gluNewQuadric, which keeps the numbers of both sides equal.
    t.gluNewQuadric = []() -> GLUquadric* {
        GLUquadric* q = Put("gluNewQuadric").gluNewQuadric();
        active_->quadrics_.push_back(q);
        return q;
    };
    t.gluSphere = [](GLUquadric* q, GLdouble r, GLint sl, GLint st) {
        Put("gluSphere", QuadricNumber(q), r, sl, st).gluSphere(q, r, sl, st);
    };
    return t;
}

// A failed open leaves the stream in a failed state, so the one check after the write covers both.
void Write(const std::string& path, const void* data, std::size_t size) {
    std::ofstream f(path, std::ios::binary);
    f.write(static_cast<const char*>(data), std::streamsize(size));
    if (!f) throw std::runtime_error("cannot write " + path);
}

// The renderer's set-up and first frame, as the frame loop runs them short
// of the swap, captured; then Mesa's picture of it.
void Shoot(CGLR& r, const std::string& folder, const std::string& name, const char* linesOver,
           std::ofstream& states, const std::function<void()>& setUp) {
    r.MakeCurrent();
    // The size must be in place before Resize and SetupCamera run below.
    r.ViewWidth = kWidth;
    r.ViewHeight = kHeight;
    std::vector<unsigned char> calls;
    {
        // The braces bound the recording: set-up is inside, so that calls made by Init are
        // recorded too, and the reading of pixels is outside.
        Capture capture;
        setUp();
        gl::glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        r.Resize();
        r.SetupCamera();
        r.Render();
        calls = std::move(capture.out.bytes);
    }
    gl::glFinish();
    std::vector<unsigned char> pixels(std::size_t(kWidth) * kHeight * 4);
    // Rows are packed without padding: 640 pixels of 4 bytes make 2560 bytes a row, and 480 rows
    // fill the 1228800 bytes exactly.
    gl::glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Write(folder + "/" + name + ".calls", calls.data(), calls.size());
    Write(folder + "/" + name + ".rgba", pixels.data(), pixels.size());
    // A line reads, for example, "wire 640 480 lines default" or "c2 640 480 filled".
    states << name << ' ' << kWidth << ' ' << kHeight;
    if (linesOver)
        states << " lines " << linesOver << '\n';
    else
        states << " filled\n";
    r.ReleaseCurrent();
}

}  // namespace

// Returns 2 for wrong usage, 1 when a window, a capture or a file fails, and 0 when all states
// were written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    forms::SetupProcess();
    try {
        TestWindow window(kWidth, kHeight);
        std::ofstream states(folder + "/states.txt");
        for (const SceneState& state : kStates) {
            // A new renderer for each state, so that no field changed for one state carries over
            // to the next. The window is shared.
            CmyRenderer r{window.Handle()};
            // Capturing by reference is enough, as Shoot calls the function before it returns.
            Shoot(r, folder, state.name, state.linesOver, states, [&] {
                r.Init();
                r.Wireframe = state.linesOver != nullptr;
                state.set(r);
                r.ElapsedMs = kElapsedMs;
            });
        }
        for (const PyramidState& state : kPyramids) {
            CGLR r{window.Handle()};
            Shoot(r, folder, state.name, state.linesOver, states, [&] {
                r.Init();
                // Set after Init and before the first frame, so the frame is drawn as if the drag
                // had already happened.
                r.DragDelta[0].x = state.dragX;
            });
        }
        // A stream that has failed stays failed, so one check here covers the opening and the
        // lines written in both loops.
        if (!states) throw std::runtime_error("cannot write " + folder + "/states.txt");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dunrel_scene_capture: %s\n", e.what());
        return 1;
    }
    return 0;
}
