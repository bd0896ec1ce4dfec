// SPDX-License-Identifier: MIT
// Rendering contexts: a WebGL 2 context of the canvas.
#include "Web.h"
#include "gl/WebGL11.h"

namespace os {

namespace {

bool IsRenderingContext(HGLRC rc) { return Registry<RenderingContext>::Instance().Holds(rc); }

}  // namespace

HGLRC wglCreateLayerContext(HDC dc, int layerPlane) {
    if (GetObjectType(dc) == 0) return nullptr;
    if (dc->format == 0) {
        SetLastError(ErrorInvalidPixelFormat);
        return nullptr;
    }
    // A canvas has its main plane only.
    if (layerPlane != 0) {
        SetLastError(ErrorContextNotCreated);
        return nullptr;
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;  // the window is opaque black
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;  // as the desktop's single-sampled format
    attributes.premultipliedAlpha = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle =
        emscripten_webgl_create_context(dc->canvas.c_str(), &attributes);
    if (handle <= 0) {
        SetLastError(ErrorNoWebGL2);
        return nullptr;
    }
    // The page's OpenGL is built on the context as it is made: a context it
    // cannot serve is no context.
    const char* why = nullptr;
    const bool attached = emscripten_webgl_make_context_current(handle) == EMSCRIPTEN_RESULT_SUCCESS &&
                          webgl::AttachToCurrentContext(&why);
    emscripten_webgl_make_context_current(0);
    if (!attached) {
        emscripten_webgl_destroy_context(handle);
        if (why)
            SetLastError(ErrorContextNotCreated, why);
        else
            SetLastError(ErrorContextNotCreated);
        return nullptr;
    }
    return Registry<RenderingContext>::Instance().Keep(
        std::make_unique<RenderingContext>(RenderingContext{handle}));
}

BOOL wglMakeCurrent(HDC dc, HGLRC context) {
    if (context == nullptr) return emscripten_webgl_make_context_current(0) == EMSCRIPTEN_RESULT_SUCCESS;
    if (!IsRenderingContext(context)) {
        SetLastError(ErrorInvalidContext);
        return false;
    }
    if (GetObjectType(dc) == 0) return false;
    if (emscripten_webgl_make_context_current(context->handle) != EMSCRIPTEN_RESULT_SUCCESS) {
        SetLastError(ErrorInvalidContext);
        return false;
    }
    return true;
}

// The browser shows what a frame drew when its animation-frame callback
// returns; there is no buffer to swap by hand.
BOOL SwapBuffers(HDC dc) { return GetObjectType(dc) != 0; }

}  // namespace os
