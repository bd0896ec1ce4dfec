// SPDX-License-Identifier: MIT
// A recording stand-in for the GL/GLU entry-point table: while a recorder
// lives, every gl:: entry point appends its call to `calls` instead of
// reaching OpenGL. The previous table comes back when it is destroyed.
#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct GLCall {
    std::string name;
    std::vector<double> args;       // numeric arguments, in order
    std::vector<const void*> ptrs;  // pointer arguments, in order
};

class GLRecorder {
public:
    GLRecorder();
    ~GLRecorder();
    GLRecorder(const GLRecorder&) = delete;
    GLRecorder& operator=(const GLRecorder&) = delete;

    std::vector<GLCall> calls;
    // Cleared, the calls are dropped unrecorded: GL made void, allocating nothing.
    bool recording = true;
    // Answers glGetFloatv; by default it writes nothing.
    std::function<void(GLenum pname, GLfloat* out)> getFloatv;

    std::size_t Count(std::string_view name) const;
    std::vector<GLCall> Named(std::string_view name) const;
    std::vector<std::string> Names() const;  // the call names in order
    void Clear() { calls.clear(); }
};
