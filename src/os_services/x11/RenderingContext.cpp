// SPDX-License-Identifier: MIT
// Rendering contexts: create for a layer plane, make current, swap.
#include "X11.h"

namespace os {

namespace {

bool IsRenderingContext(HGLRC rc) { return Registry<RenderingContext>::Instance().Holds(rc); }

}  // namespace

// Needs a format already set on the DC by SetPixelFormat. The handle returned is one the registry
// holds, which is how wglMakeCurrent later recognises it.
HGLRC wglCreateLayerContext(HDC dc, int layerPlane) {
    if (GetObjectType(dc) == 0) return nullptr;
    const Glx* g = GlxFor(dc->display);
    if (g == nullptr) return nullptr;
    if (dc->format == 0) {
        SetLastError(ErrorInvalidPixelFormat);
        return nullptr;
    }
    // Format numbers start at 1 and 0 means none set, so format 1 is element 0; the check above
    // keeps the index from wrapping below zero.
    const PixelFormat& format = PixelFormats(dc->display)[dc->format - 1];
    // The layer plane of the context must be the one the format lives in.
    if (format.level != layerPlane) {
        SetLastError(ErrorContextNotCreated);
        return nullptr;
    }
    GLXContext context;
    {
        XErrorTrap trap(dc->display);
        context = g->CreateNewContext(
            dc->display, format.config,
            format.pfd.iPixelType == PfdTypeRgba ? GLX_RGBA_TYPE : GLX_COLOR_INDEX_TYPE, nullptr, True);
        // Creation can fail through an X error as well as a null result; both end up as null here.
        if (trap.Error() != 0) context = nullptr;
    }
    if (context == nullptr) {
        SetLastError(ErrorContextNotCreated);
        return nullptr;
    }
    return Registry<RenderingContext>::Instance().Keep(
        std::make_unique<RenderingContext>(RenderingContext{dc->display, context, dc->format}));
}

BOOL wglMakeCurrent(HDC dc, HGLRC context) {
    if (context == nullptr) {
        // Release whatever this thread has current.
        Display* display = OpenDisplay();
        const Glx* g = display ? GlxFor(display) : nullptr;
        return g != nullptr && g->MakeCurrent(display, None, nullptr);
    }
    // Checked against the registry before context->format is read, so an unknown handle is refused
    // without being dereferenced.
    if (!IsRenderingContext(context)) {
        SetLastError(ErrorInvalidContext);
        return false;
    }
    if (GetObjectType(dc) == 0) return false;
    // Compares format numbers, not properties: a context made for format 3 is refused on a DC set
    // to format 5, however alike the two are. As a context's format is never 0, this also refuses
    // a DC with no format set.
    if (dc->format != context->format) {
        SetLastError(ErrorInvalidPixelFormat);
        return false;
    }
    const Glx* g = GlxFor(dc->display);
    if (g == nullptr) return false;
    XErrorTrap trap(dc->display);
    Bool made = g->MakeCurrent(dc->display, dc->glxDrawable, context->context);
    if (trap.Error() != 0 || !made) {
        SetLastError(ErrorInvalidContext);
        return false;
    }
    return true;
}

BOOL SwapBuffers(HDC dc) {
    if (GetObjectType(dc) == 0) return false;
    if (dc->kind != ObjDc) return true;  // a pixmap has one buffer
    const Glx* g = GlxFor(dc->display);
    if (g == nullptr) return false;
    // No error trap here: true means the swap was requested, not that it succeeded.
    g->SwapBuffers(dc->display, dc->glxDrawable);
    return true;
}

}  // namespace os
