// SPDX-License-Identifier: MIT
// Inside the browser half: its objects behind the opaque handles.
#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "OsOpenGL.h"
#include "OsServices.h"

namespace os {

struct DeviceContext {
    std::string canvas;  // the CSS selector of the canvas it draws into
    int format = 0;      // the pixel format set, 0 for none yet
    HPALETTE palette = nullptr;
};

struct RenderingContext {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle;
};

struct Palette {
    std::vector<PALETTEENTRY> entries;
};

// The half's objects, each kept until the program ends; a handle is valid
// while the registry holds it. The page has one thread.
template <typename T>
class Registry {
public:
    static Registry& Instance() {
        static Registry* registry = new Registry;
        return *registry;
    }
    T* Keep(std::unique_ptr<T> object) {
        T* handle = object.get();
        objects_.emplace(handle, std::move(object));
        return handle;
    }
    bool Holds(const T* handle) const { return handle != nullptr && objects_.count(handle) != 0; }

private:
    Registry() = default;
    std::unordered_map<const T*, std::unique_ptr<T>> objects_;
};

bool IsDeviceContext(HDC dc);

// The one pixel format WebGL 2 gives a canvas, as Windows would describe it.
PIXELFORMATDESCRIPTOR CanvasPixelFormat();

}  // namespace os
