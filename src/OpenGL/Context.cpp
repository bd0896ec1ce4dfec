// SPDX-License-Identifier: MIT
// Creating a rendering context for a device context.
#include "OpenGL.h"

namespace OpenGL {

os::PIXELFORMATDESCRIPTOR DescribeRequest(ContextOptions Options, int ColorBits, int StencilBits,
                                          int AccumBits, int AuxBuffers, int Layer) {
    os::PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = os::PfdSupportOpenGL;
    if (Options & DoubleBuffered) pfd.dwFlags |= os::PfdDoubleBuffer;
    if (Options & GdiCompatible) pfd.dwFlags |= os::PfdSupportGdi;
    if (Options & Stereo) pfd.dwFlags |= os::PfdStereo;
    pfd.iPixelType = os::PfdTypeRgba;
    // The counts must fit in a byte: 256 would become 0.
    pfd.cColorBits = static_cast<std::uint8_t>(ColorBits);
    pfd.cDepthBits = 32;
    pfd.cStencilBits = static_cast<std::uint8_t>(StencilBits);
    pfd.cAccumBits = static_cast<std::uint8_t>(AccumBits);
    pfd.cAuxBuffers = static_cast<std::uint8_t>(AuxBuffers);
    pfd.iLayerType = Layer == 0 ? os::PfdMainPlane : Layer > 0 ? os::PfdOverlayPlane : os::PfdUnderlayPlane;
    return pfd;
}

os::HGLRC CreateGLContext(os::HDC DC, ContextOptions Options, int ColorBits, int StencilBits, int AccumBits,
                          int AuxBuffers, int Layer) {
    os::PIXELFORMATDESCRIPTOR pfd =
        DescribeRequest(Options, ColorBits, StencilBits, AccumBits, AuxBuffers, Layer);
    // The request must name the kind of drawable: memory and metafile contexts draw to a bitmap,
    // others to a window. Type 0 is a failed query; the raise throws, so that case does not run on
    // into the next.
    switch (os::GetObjectType(DC)) {
    case 0: os::RaiseLastOSError();
    case os::ObjMemDc:
    case os::ObjMetaDc:
    case os::ObjEnhMetaDc: pfd.dwFlags |= os::PfdDrawToBitmap; break;
    default: pfd.dwFlags |= os::PfdDrawToWindow; break;
    }
    // A failed load leaves its reason as the last error, which the raise then carries to the
    // caller.
    if (!EnsureGLLoaded()) os::RaiseLastOSError();
    const int format = os::ChoosePixelFormat(DC, &pfd);
    if (format == 0) os::RaiseLastOSError();
    if (!os::SetPixelFormat(DC, format, &pfd)) os::RaiseLastOSError();
    // The chosen format is only the nearest match, so the request is overwritten with what that
    // format really has; the palette test and BuildLogicalPalette take the flags, colour bits and
    // shifts from it.
    os::DescribePixelFormat(DC, format, sizeof pfd, &pfd);
    if (pfd.dwFlags & os::PfdNeedPalette) BuildLogicalPalette(DC, pfd);
    os::HGLRC context = os::wglCreateLayerContext(DC, Layer);
    if (context == nullptr) os::RaiseLastOSError();
    return context;
}

}  // namespace OpenGL
