// SPDX-License-Identifier: MIT
// GLX, bound at run time through a libGL handle that the OS layer keeps for
// the life of the process: libGL registers close hooks on the display, so it
// must stay mapped while the display lives, whatever the GL binding unloads.
#include <dlfcn.h>

#include "X11.h"

namespace os {

namespace {

struct GlxState {
    bool tried = false;
    bool usable = false;
    Glx functions{};
    Display* display = nullptr;
};

GlxState& State() {
    static GlxState state;
    return state;
}

template <typename F>
bool Bind(void* library, F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

bool BindAll(void* library, Glx& g) {
    return Bind(library, g.QueryExtension, "glXQueryExtension") &&
           Bind(library, g.GetFBConfigs, "glXGetFBConfigs") &&
           Bind(library, g.ChooseFBConfig, "glXChooseFBConfig") &&
           Bind(library, g.GetFBConfigAttrib, "glXGetFBConfigAttrib") &&
           Bind(library, g.GetVisualFromFBConfig, "glXGetVisualFromFBConfig") &&
           Bind(library, g.CreateNewContext, "glXCreateNewContext") &&
           Bind(library, g.MakeCurrent, "glXMakeCurrent") && Bind(library, g.SwapBuffers, "glXSwapBuffers") &&
           Bind(library, g.CreatePixmap, "glXCreatePixmap");
}

}  // namespace

const Glx* GlxFor(Display* display) {
    GlxState& s = State();
    if (!s.tried) {
        s.tried = true;
        s.display = display;
        dlerror();
        void* library = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (library == nullptr) {
            const char* why = dlerror();
            SetLastError(ErrorLibraryNotLoaded, why ? why : "libGL.so.1 could not be loaded.");
            return nullptr;
        }
        int errorBase = 0, eventBase = 0;
        s.usable =
            BindAll(library, s.functions) && s.functions.QueryExtension(display, &errorBase, &eventBase);
    }
    if (!s.usable || display != s.display) {
        SetLastError(ErrorNoGlx);
        return nullptr;
    }
    return &s.functions;
}

}  // namespace os
