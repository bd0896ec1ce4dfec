// SPDX-License-Identifier: MIT
// Pixel formats on GLX: the renderable FBConfigs, numbered from 1, matched to
// a request by closeness the way ChoosePixelFormat does, not by minimums.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "X11.h"

namespace os {

namespace {

int Attribute(const Glx& g, Display* display, GLXFBConfig config, int name) {
    int value = 0;
    g.GetFBConfigAttrib(display, config, name, &value);
    return value;
}

std::uint8_t Shift(unsigned long mask) {
    return mask ? static_cast<std::uint8_t>(std::countr_zero(mask)) : 0;
}

// The visual is looked up in the screen's list, fetched once for all
// formats, rather than asked of GLX for each one.
PixelFormat Describe(const Glx& g, Display* display, GLXFBConfig config, const XVisualInfo* visual) {
    auto attr = [&](int name) { return Attribute(g, display, config, name); };
    PixelFormat f;
    f.config = config;
    PIXELFORMATDESCRIPTOR& p = f.pfd;
    p.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    p.nVersion = 1;
    p.dwFlags = PfdSupportOpenGL;
    const int drawables = attr(GLX_DRAWABLE_TYPE);
    if (drawables & GLX_WINDOW_BIT) p.dwFlags |= PfdDrawToWindow;
    if (drawables & GLX_PIXMAP_BIT) p.dwFlags |= PfdDrawToBitmap;
    if (attr(GLX_DOUBLEBUFFER)) p.dwFlags |= PfdDoubleBuffer;
    if (attr(GLX_STEREO)) p.dwFlags |= PfdStereo;
    p.iPixelType = (attr(GLX_RENDER_TYPE) & GLX_RGBA_BIT) ? PfdTypeRgba : PfdTypeColorIndex;

    unsigned long redMask = 0, greenMask = 0, blueMask = 0;
    if (visual) {
        f.visualDepth = visual->depth;
        f.visualId = visual->visualid;
        if (visual->c_class == PseudoColor || visual->c_class == GrayScale) p.dwFlags |= PfdNeedPalette;
        redMask = visual->red_mask;
        greenMask = visual->green_mask;
        blueMask = visual->blue_mask;
    }
    if (p.iPixelType == PfdTypeColorIndex) p.dwFlags |= PfdNeedPalette;

    p.cColorBits = static_cast<std::uint8_t>(attr(GLX_BUFFER_SIZE));
    p.cRedBits = static_cast<std::uint8_t>(attr(GLX_RED_SIZE));
    p.cGreenBits = static_cast<std::uint8_t>(attr(GLX_GREEN_SIZE));
    p.cBlueBits = static_cast<std::uint8_t>(attr(GLX_BLUE_SIZE));
    p.cAlphaBits = static_cast<std::uint8_t>(attr(GLX_ALPHA_SIZE));
    if (redMask | greenMask | blueMask) {
        p.cRedShift = Shift(redMask);
        p.cGreenShift = Shift(greenMask);
        p.cBlueShift = Shift(blueMask);
    } else {  // a palette visual: red lowest, then green, then blue
        p.cGreenShift = p.cRedBits;
        p.cBlueShift = static_cast<std::uint8_t>(p.cRedBits + p.cGreenBits);
    }
    if (p.cAlphaBits)
        p.cAlphaShift = static_cast<std::uint8_t>(std::max<int>(
            {p.cRedShift + p.cRedBits, p.cGreenShift + p.cGreenBits, p.cBlueShift + p.cBlueBits}));
    p.cAccumRedBits = static_cast<std::uint8_t>(attr(GLX_ACCUM_RED_SIZE));
    p.cAccumGreenBits = static_cast<std::uint8_t>(attr(GLX_ACCUM_GREEN_SIZE));
    p.cAccumBlueBits = static_cast<std::uint8_t>(attr(GLX_ACCUM_BLUE_SIZE));
    p.cAccumAlphaBits = static_cast<std::uint8_t>(attr(GLX_ACCUM_ALPHA_SIZE));
    p.cAccumBits =
        static_cast<std::uint8_t>(p.cAccumRedBits + p.cAccumGreenBits + p.cAccumBlueBits + p.cAccumAlphaBits);
    p.cDepthBits = static_cast<std::uint8_t>(attr(GLX_DEPTH_SIZE));
    p.cStencilBits = static_cast<std::uint8_t>(attr(GLX_STENCIL_SIZE));
    p.cAuxBuffers = static_cast<std::uint8_t>(attr(GLX_AUX_BUFFERS));
    f.level = attr(GLX_LEVEL);
    p.iLayerType = f.level > 0 ? PfdOverlayPlane : f.level < 0 ? PfdUnderlayPlane : PfdMainPlane;
    f.caveat = attr(GLX_CONFIG_CAVEAT);
    f.samples = attr(GLX_SAMPLES);
    return f;
}

const XVisualInfo* FindVisual(const XVisualInfo* visuals, int count, VisualID id) {
    for (int i = 0; i < count; ++i)
        if (visuals[i].visualid == id) return &visuals[i];
    return nullptr;
}

// Every query of a config attribute is a call through the GLX dispatch
// library, about a microsecond or two each; the answers never change while
// the display is open, so the formats are described once.
std::vector<PixelFormat> DescribeAll(const Glx& g, Display* display) {
    std::vector<PixelFormat> formats;
    const int screen = DefaultScreen(display);
    int count = 0;
    GLXFBConfig* configs = g.GetFBConfigs(display, screen, &count);
    XVisualInfo wanted{};
    wanted.screen = screen;
    int visualCount = 0;
    XVisualInfo* visuals = XGetVisualInfo(display, VisualScreenMask, &wanted, &visualCount);
    for (int i = 0; i < count; ++i) {
        // Only configs with an X visual can back a window or pixmap of ours.
        const auto id = static_cast<VisualID>(Attribute(g, display, configs[i], GLX_VISUAL_ID));
        if (id == 0 || !Attribute(g, display, configs[i], GLX_X_RENDERABLE)) continue;
        formats.push_back(Describe(g, display, configs[i], FindVisual(visuals, visualCount, id)));
    }
    if (visuals) XFree(visuals);
    if (configs) XFree(configs);
    return formats;
}

bool LayerMatches(std::int8_t wanted, int level) {
    if (wanted > 0) return level > 0;
    if (wanted < 0) return level < 0;
    return level == 0;
}

// Lower is closer; LONG_MAX rules the format out.
long Score(const PixelFormat& f, const PIXELFORMATDESCRIPTOR& want, int screenDepth) {
    const PIXELFORMATDESCRIPTOR& have = f.pfd;
    constexpr DWORD required = PfdDrawToWindow | PfdDrawToBitmap | PfdSupportOpenGL;
    if ((have.dwFlags & want.dwFlags & required) != (want.dwFlags & required)) return LONG_MAX;
    if (have.iPixelType != want.iPixelType) return LONG_MAX;
    if (!LayerMatches(want.iLayerType, f.level)) return LONG_MAX;

    auto distance = [](int a, int b) { return static_cast<long>(std::abs(a - b)); };
    long score = 0;
    if ((have.dwFlags ^ want.dwFlags) & PfdDoubleBuffer) score += 10'000'000;
    if ((have.dwFlags ^ want.dwFlags) & PfdStereo) score += 10'000'000;
    if (f.caveat == GLX_SLOW_CONFIG) score += 1'000'000;
    if (f.caveat == GLX_NON_CONFORMANT_CONFIG) score += 100'000;
    // A window of another depth than the screen's needs its own colormap
    // and, with a compositor, is blended with what lies behind it.
    if ((want.dwFlags & PfdDrawToWindow) && f.visualDepth != screenDepth) score += 100'000;
    if (f.samples > 0) score += 50'000;
    score += 1000 * distance(have.cColorBits, want.cColorBits);
    // The depth buffer: nearest first, the larger of two equally near.
    score +=
        100 * (2 * distance(have.cDepthBits, want.cDepthBits) + (have.cDepthBits < want.cDepthBits ? 1 : 0));
    if (want.cAlphaBits) score += 100 * distance(have.cAlphaBits, want.cAlphaBits);
    score += 100 * distance(have.cStencilBits, want.cStencilBits);
    score += 100 * distance(have.cAccumBits, want.cAccumBits);
    score += 100 * distance(have.cAuxBuffers, want.cAuxBuffers);
    return score;
}

// Format n of the display, or null with ErrorInvalidPixelFormat.
const PixelFormat* FormatNumbered(Display* display, int format) {
    const auto& formats = PixelFormats(display);
    if (formats.empty()) return nullptr;
    if (format < 1 || format > static_cast<int>(formats.size())) {
        SetLastError(ErrorInvalidPixelFormat);
        return nullptr;
    }
    return &formats[format - 1];
}

int Choose(Display* display, const PIXELFORMATDESCRIPTOR& request) {
    const auto& formats = PixelFormats(display);
    if (formats.empty()) return 0;
    const int screenDepth = DefaultDepth(display, DefaultScreen(display));
    int best = 0;
    long bestScore = LONG_MAX;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        long score = Score(formats[i], request, screenDepth);
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i) + 1;
        }
    }
    if (best == 0) SetLastError(ErrorNoPixelFormat);
    return best;
}

}  // namespace

const std::vector<PixelFormat>& PixelFormats(Display* display) {
    static const std::vector<PixelFormat> none;
    static std::vector<PixelFormat> described;
    const Glx* g = GlxFor(display);
    if (g == nullptr) return none;
    if (described.empty()) {
        described = DescribeAll(*g, display);
        if (described.empty()) SetLastError(ErrorNoPixelFormat);
    }
    return described;
}

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request) {
    if (GetObjectType(dc) == 0) return 0;
    if (request == nullptr) {
        SetLastError(ErrorInvalidParameter);
        return 0;
    }
    return Choose(dc->display, *request);
}

int DescribePixelFormat(HDC dc, int format, unsigned size, PIXELFORMATDESCRIPTOR* out) {
    if (GetObjectType(dc) == 0) return 0;
    const auto& formats = PixelFormats(dc->display);
    if (formats.empty()) return 0;
    if (out != nullptr) {
        const PixelFormat* f = FormatNumbered(dc->display, format);
        if (f == nullptr) return 0;
        std::memcpy(out, &f->pfd, std::min<std::size_t>(size, sizeof f->pfd));
    }
    return static_cast<int>(formats.size());
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
    if (GetObjectType(dc) == 0) return false;
    const Glx* g = GlxFor(dc->display);
    if (g == nullptr) return false;
    const PixelFormat* described = FormatNumbered(dc->display, format);
    if (described == nullptr) return false;
    const PixelFormat& f = *described;
    if (dc->format != 0) {  // as on Windows, a drawable's format is set once
        if (dc->format == format) return true;
        SetLastError(ErrorPixelFormatNotSettable);
        return false;
    }
    if (dc->kind == ObjDc) {
        // A window's visual was fixed when it was created.
        XWindowAttributes attributes;
        Status ok;
        {
            XErrorTrap trap(dc->display);
            ok = XGetWindowAttributes(dc->display, dc->drawable, &attributes);
            if (trap.Error() != 0) ok = 0;
        }
        if (!ok || XVisualIDFromVisual(attributes.visual) != f.visualId) {
            SetLastError(ErrorPixelFormatNotSettable);
            return false;
        }
    } else {
        if (!(f.pfd.dwFlags & PfdDrawToBitmap) || f.visualDepth != dc->depth) {
            SetLastError(ErrorPixelFormatNotSettable);
            return false;
        }
        XErrorTrap trap(dc->display);
        GLXPixmap pixmap = g->CreatePixmap(dc->display, f.config, dc->drawable, nullptr);
        if (trap.Error() != 0 || pixmap == 0) {
            SetLastError(ErrorPixelFormatNotSettable);
            return false;
        }
        dc->glxDrawable = pixmap;
    }
    dc->format = format;
    return true;
}

namespace {

// Makes every window from here on use the visual of the format Choose picks
// for a window; leaves the toolkit's own where GLX offers none.
void UseVisualFor(Toolkit& toolkit, Display* display, const PIXELFORMATDESCRIPTOR& request) {
    // Without GLX the windows keep the toolkit's visual; creating the context
    // then reports the missing GLX.
    const Glx* g = GlxFor(display);
    if (g == nullptr) return;
    PIXELFORMATDESCRIPTOR forWindow = request;
    forWindow.dwFlags = (forWindow.dwFlags & ~PfdDrawToBitmap) | PfdDrawToWindow;
    const int format = Choose(display, forWindow);
    if (format == 0) return;
    XVisualInfo* visual = g->GetVisualFromFBConfig(display, PixelFormats(display)[format - 1].config);
    if (visual == nullptr) return;
    // Prepared before (or the toolkit's own visual already fits): keep the
    // colormap the windows made so far use.
    XVisualInfo* previous = toolkit.WindowVisual();
    if (previous != nullptr && previous->visualid == visual->visualid) {
        XFree(visual);
        return;
    }
    const int screen = DefaultScreen(display);
    Colormap colormap;
    if (visual->visual == DefaultVisual(display, screen)) {
        colormap = DefaultColormap(display, screen);
    } else {
        // A palette visual gets a colormap of its own that RealizePalette may write.
        const bool writable = visual->c_class == PseudoColor || visual->c_class == GrayScale;
        colormap = XCreateColormap(display, RootWindow(display, screen), visual->visual,
                                   writable ? AllocAll : AllocNone);
    }
    // The toolkit reads the visual whenever it makes a window or draws text;
    // the one it replaces, its own or an earlier choice, is no longer read.
    toolkit.UseWindowVisual(visual, colormap);
    if (previous != nullptr) XFree(previous);
}

// Whether fontconfig knows any font: the windows' texts need one, and a
// toolkit may end the program with words of its own at the first text without.
bool FontsFound() {
    if (!FcInit()) return false;
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    return fonts != nullptr && fonts->nfont > 0;
}

}  // namespace

void PrepareWindowVisual(const PIXELFORMATDESCRIPTOR& request) {
    Display* display = OpenDisplay();
    if (display == nullptr) RaiseLastOSError();
    // The windows' first text reads fontconfig's configuration, some ten
    // milliseconds; GLX loads its driver here for longer, so the
    // configuration is read meanwhile.
    bool fontsFound = false;
    {
        std::jthread fonts([&fontsFound] { fontsFound = FontsFound(); });
        // Without a toolkit no window is made that would take the visual.
        if (Toolkit* toolkit = SharedToolkit()) UseVisualFor(*toolkit, display, request);
    }
    if (!fontsFound) {
        SetLastError(ErrorNoFonts);
        RaiseLastOSError();
    }
}

}  // namespace os
