// SPDX-License-Identifier: MIT
#include "GLRecorder.h"

#include <cstdint>
#include <type_traits>

#include "OpenGL.h"

namespace {

// Swaps the gl:: function pointers for fakes that note their name and arguments. The constructor
// saves the table, installs the fakes and points `active` at itself; the destructor clears
// `active` and puts the saved pointers back. The fakes take no recorder argument, so they reach it
// through this pointer. There is one pointer and one saved table, so the lifetimes of two
// recorders must not overlap.
GLRecorder* active = nullptr;

struct Recording {
    const char* name;

    template <class... T>
    void operator()(T... values) const {
        // Returns before the GLCall is built, since its string and vectors may allocate.
        if (!active || !active->recording) return;
        GLCall call{name, {}, {}};
        (Put(call, values), ...);
        active->calls.push_back(std::move(call));
    }

    template <class T>
    static void Put(GLCall& call, T value) {
        // Pointers and numbers go to separate lists, so an index counts within its own kind:
        // glGetFloatv(pname, out) gives args[0] and ptrs[0].
        if constexpr (std::is_pointer_v<T>)
            call.ptrs.push_back(reinterpret_cast<const void*>(value));
        else
            call.args.push_back(static_cast<double>(value));
    }
};

template <class R>
R Answer() {
    if constexpr (!std::is_void_v<R>) return R{};
}

// Distinct, non-null quadrics, so that callers can tell them apart.
GLUquadric* NextQuadric() {
    // Only the addresses matter, since nothing is stored behind them; the 65th call returns the
    // first address again.
    static unsigned char storage[64];
    static unsigned next = 0;
    return reinterpret_cast<GLUquadric*>(&storage[(next++ % 64)]);
}

#define DUNREL_GL_ENTRY(ret, name, params, args) \
    ret GLAPIENTRY fake_##name params {          \
        Recording{#name} args;                   \
        return Answer<ret>();                    \
    }
#include "GL11EntryPoints.inc"
#include "GL12EntryPoints.inc"
#include "GLUEntryPoints.inc"
#undef DUNREL_GL_ENTRY

// Expanding the same lists gives a member for each entry, under the entry's own name, so the
// constructor and destructor can copy by name.
struct SavedTable {
#define DUNREL_GL_ENTRY(ret, name, params, args) gl::PFN_##name name;
#include "GL11EntryPoints.inc"
#include "GL12EntryPoints.inc"
#include "GLUEntryPoints.inc"
#undef DUNREL_GL_ENTRY
} saved;

}  // namespace

GLRecorder::GLRecorder() {
#define DUNREL_GL_ENTRY(ret, name, params, args) \
    saved.name = gl::name;                       \
    gl::name = fake_##name;
#include "GL11EntryPoints.inc"
#include "GL12EntryPoints.inc"
#include "GLUEntryPoints.inc"
#undef DUNREL_GL_ENTRY
    // Must come after the table is filled, as it replaces the general fake, which would answer
    // with a null quadric.
    gl::gluNewQuadric = [] {
        Recording{"gluNewQuadric"}();
        return NextQuadric();
    };
    gl::glGetFloatv = [](GLenum pname, GLfloat* out) {
        Recording{"glGetFloatv"}(pname, out);
        // Does not look at `recording`, so the answer is still given while calls are dropped.
        if (active && active->getFloatv) active->getFloatv(pname, out);
    };
    active = this;
}

GLRecorder::~GLRecorder() {
    active = nullptr;
#define DUNREL_GL_ENTRY(ret, name, params, args) gl::name = saved.name;
#include "GL11EntryPoints.inc"
#include "GL12EntryPoints.inc"
#include "GLUEntryPoints.inc"
#undef DUNREL_GL_ENTRY
}

std::size_t GLRecorder::Count(std::string_view name) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c.name == name;
    return n;
}

std::vector<GLCall> GLRecorder::Named(std::string_view name) const {
    std::vector<GLCall> out;
    for (const auto& c : calls)
        if (c.name == name) out.push_back(c);
    return out;
}

std::vector<std::string> GLRecorder::Names() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.name);
    return out;
}
