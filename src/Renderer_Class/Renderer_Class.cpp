// SPDX-License-Identifier: MIT
#include "Renderer_Class.h"

#include "OpenGL.h"

namespace {

// Every renderer asks for the same pixel format; windows are created with a
// visual chosen for it, so both places must use these values.
constexpr OpenGL::ContextOptions kOptions = OpenGL::DoubleBuffered;
constexpr int kColorBits = 32;
constexpr int kStencilBits = 0;
constexpr int kAccumBits = 0;
constexpr int kAuxBuffers = 0;
constexpr int kLayer = 0;  // the main plane

}  // namespace

CGLR::CGLR(os::HWND Window) {
    DeviceContext = os::GetDC(Window);
    RenderingContext = OpenGL::CreateGLContext(DeviceContext, kOptions, kColorBits, kStencilBits, kAccumBits,
                                               kAuxBuffers, kLayer);
    FPS.store(0.0);
    FrameCount = 0;
    for (int i = 0; i < 16; ++i) CameraMatrix[i] = i % 5 == 0 ? 1.0f : 0.0f;
    ResizePending = true;
    ButtonDown[kNoButton] = true;
}

os::PIXELFORMATDESCRIPTOR CGLR::PixelFormatRequest() {
    return OpenGL::DescribeRequest(kOptions, kColorBits, kStencilBits, kAccumBits, kAuxBuffers, kLayer);
}

void CGLR::MakeCurrent() { os::wglMakeCurrent(DeviceContext, RenderingContext); }

void CGLR::ReleaseCurrent() { os::wglMakeCurrent(nullptr, nullptr); }
