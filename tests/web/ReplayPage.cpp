// SPDX-License-Identifier: MIT
// The page's side of the replay: a WebGL 2 context on the page's canvas, as
// the browser's OpenGL asks for one, a captured frame drawn into it and its
// pixels read back for the comparison.
#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>

#include "Replay.h"
#include "WebGL11.h"

namespace {

const char* const kCanvas = "#canvas";
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;

// One context for every replay, its state put back as OpenGL's initial
// state each time: a new context per picture costs the page tens of
// milliseconds and a canvas keeps the first one anyway. The first picture
// is drawn without the explicit attach: the browser's OpenGL binds itself
// on its first call, as for a page that never attaches.
const char* MakeContext(int width, int height) {
    emscripten_set_canvas_element_size(kCanvas, width, height);
    const bool first = context == 0;
    if (first) {
        EmscriptenWebGLContextAttributes attributes;
        emscripten_webgl_init_context_attributes(&attributes);
        attributes.majorVersion = 2;
        attributes.minorVersion = 0;
        attributes.depth = true;
        attributes.stencil = false;
        attributes.antialias = false;
        attributes.alpha = false;
        context = emscripten_webgl_create_context(kCanvas, &attributes);
        if (context <= 0) {
            context = 0;
            return "no WebGL 2 context";
        }
    }
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
        return "the context cannot be made current";
    const char* why = nullptr;
    if (!first && !webgl::AttachToCurrentContext(&why)) return why;
    return nullptr;
}

}  // namespace

// Draws the captured calls at width x height and leaves the picture, bottom
// row first as glReadPixels gives it, in pixels (width x height x 4 bytes).
// Null on success, else what failed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* dunrel_replay(const unsigned char* calls, int size, int width,
                                                          int height, unsigned char* pixels) {
    if (const char* why = MakeContext(width, height)) return why;
    if (const char* why = ReplayCalls(calls, std::size_t(size))) return why;
    webgl::Flush();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return glGetError() == GL_NO_ERROR ? nullptr : "WebGL reported an error";
}
