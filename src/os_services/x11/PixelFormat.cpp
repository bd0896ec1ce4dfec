// SPDX-License-Identifier: MIT
// Pixel formats on GLX: the renderable FBConfigs, numbered from 1, matched to
// a request by closeness the way ChoosePixelFormat does, not by minimums.
#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <unordered_set>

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

// The config attributes a format is described and scored by.
constexpr int kNames[] = {
    GLX_DRAWABLE_TYPE,    GLX_DOUBLEBUFFER,    GLX_STEREO,           GLX_RENDER_TYPE, GLX_BUFFER_SIZE,
    GLX_RED_SIZE,         GLX_GREEN_SIZE,      GLX_BLUE_SIZE,        GLX_ALPHA_SIZE,  GLX_ACCUM_RED_SIZE,
    GLX_ACCUM_GREEN_SIZE, GLX_ACCUM_BLUE_SIZE, GLX_ACCUM_ALPHA_SIZE, GLX_DEPTH_SIZE,  GLX_STENCIL_SIZE,
    GLX_AUX_BUFFERS,      GLX_LEVEL,           GLX_CONFIG_CAVEAT,    GLX_SAMPLES};
constexpr std::size_t kNameCount = std::size(kNames);

// Every query of a config attribute is a call through the GLX dispatch
// library, and Mesa finds the config in its list at each one: a few
// microseconds, for hundreds of configs. So each answer is asked for once,
// and only when a choice or a description needs it; the answers never change
// while the display is open.
struct Answers {
    std::array<int, kNameCount> value{};
    std::bitset<kNameCount> known;
};

// The display's formats, listed once; each described on first need.
struct Formats {
    std::vector<PixelFormat> list;
    std::vector<Answers> answers;
    std::vector<bool> described;
    std::vector<XVisualInfo> visuals;  // the screen's, fetched once for all formats
};

Formats& Listed() {
    static Formats formats;
    return formats;
}

int Answer(const Glx& g, Display* display, std::size_t index, int name) {
    Formats& formats = Listed();
    const std::size_t k = static_cast<std::size_t>(std::find(kNames, kNames + kNameCount, name) - kNames);
    Answers& answers = formats.answers[index];
    if (!answers.known[k]) {
        answers.value[k] = Attribute(g, display, formats.list[index].config, name);
        answers.known[k] = true;
    }
    return answers.value[k];
}

const XVisualInfo* FindVisual(const std::vector<XVisualInfo>& visuals, VisualID id) {
    for (const XVisualInfo& v : visuals)
        if (v.visualid == id) return &v;
    return nullptr;
}

void Describe(const Glx& g, Display* display, std::size_t index) {
    PixelFormat& f = Listed().list[index];
    auto attr = [&](int name) { return Answer(g, display, index, name); };
    const XVisualInfo* visual = FindVisual(Listed().visuals, f.visualId);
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
}

// Only configs with an X visual can back a window or pixmap of ours: two
// queries a config, and the visual's depth from the screen's list.
void ListAll(const Glx& g, Display* display, Formats& formats) {
    const int screen = DefaultScreen(display);
    int count = 0;
    GLXFBConfig* configs = g.GetFBConfigs(display, screen, &count);
    XVisualInfo wanted{};
    wanted.screen = screen;
    int visualCount = 0;
    XVisualInfo* visuals = XGetVisualInfo(display, VisualScreenMask, &wanted, &visualCount);
    if (visuals) formats.visuals.assign(visuals, visuals + visualCount);
    for (int i = 0; i < count; ++i) {
        const auto id = static_cast<VisualID>(Attribute(g, display, configs[i], GLX_VISUAL_ID));
        if (id == 0 || !Attribute(g, display, configs[i], GLX_X_RENDERABLE)) continue;
        PixelFormat f;
        f.config = configs[i];
        f.visualId = id;
        if (const XVisualInfo* visual = FindVisual(formats.visuals, id)) f.visualDepth = visual->depth;
        formats.list.push_back(f);
    }
    formats.answers.assign(formats.list.size(), {});
    formats.described.assign(formats.list.size(), false);
    if (visuals) XFree(visuals);
    if (configs) XFree(configs);
}

// Format index + 1 of the display, described in full.
const PixelFormat& DescribedFormat(const Glx& g, Display* display, std::size_t index) {
    Formats& formats = Listed();
    if (!formats.described[index]) {
        Describe(g, display, index);
        formats.described[index] = true;
    }
    return formats.list[index];
}

bool LayerMatches(std::int8_t wanted, int level) {
    if (wanted > 0) return level > 0;
    if (wanted < 0) return level < 0;
    return level == 0;
}

// Lower is closer; LONG_MAX rules the format out. Every term is positive or
// none, so a format whose terms so far reach `bound` cannot be closer than
// one of that score: its score is then any value from `bound` up, and the
// rest of it is never asked of GLX. The terms come in the order that rules
// most formats out soonest; the order changes no full score.
long Score(const Glx& g, Display* display, std::size_t index, const PIXELFORMATDESCRIPTOR& want,
           int screenDepth, long bound) {
    auto attr = [&](int name) { return Answer(g, display, index, name); };
    // As the description holds them.
    auto bits = [&](int name) { return static_cast<std::uint8_t>(attr(name)); };
    const PixelFormat& f = Listed().list[index];
    auto distance = [](int a, int b) { return static_cast<long>(std::abs(a - b)); };
    long score = 0;
    // A window of another depth than the screen's needs its own colormap
    // and, with a compositor, is blended with what lies behind it.
    if ((want.dwFlags & PfdDrawToWindow) && f.visualDepth != screenDepth) score += 100'000;
    // The depth buffer: nearest first, the larger of two equally near.
    const int depth = bits(GLX_DEPTH_SIZE);
    score += 100 * (2 * distance(depth, want.cDepthBits) + (depth < want.cDepthBits ? 1 : 0));
    if (score >= bound) return score;
    score += 100 * distance(bits(GLX_STENCIL_SIZE), want.cStencilBits);
    if (score >= bound) return score;
    if (attr(GLX_SAMPLES) > 0) score += 50'000;
    if (score >= bound) return score;
    const int accum = bits(GLX_ACCUM_RED_SIZE) + bits(GLX_ACCUM_GREEN_SIZE) + bits(GLX_ACCUM_BLUE_SIZE) +
                      bits(GLX_ACCUM_ALPHA_SIZE);
    score += 100 * distance(static_cast<std::uint8_t>(accum), want.cAccumBits);
    if (score >= bound) return score;
    score += 1000 * distance(bits(GLX_BUFFER_SIZE), want.cColorBits);
    if (score >= bound) return score;
    const int caveat = attr(GLX_CONFIG_CAVEAT);
    if (caveat == GLX_SLOW_CONFIG) score += 1'000'000;
    if (caveat == GLX_NON_CONFORMANT_CONFIG) score += 100'000;
    if (want.cAlphaBits) score += 100 * distance(bits(GLX_ALPHA_SIZE), want.cAlphaBits);
    score += 100 * distance(bits(GLX_AUX_BUFFERS), want.cAuxBuffers);
    if (score >= bound) return score;
    if (bool(attr(GLX_DOUBLEBUFFER)) != bool(want.dwFlags & PfdDoubleBuffer)) score += 10'000'000;
    if (bool(attr(GLX_STEREO)) != bool(want.dwFlags & PfdStereo)) score += 10'000'000;
    if (score >= bound) return score;

    // What rules the format out whatever its score.
    constexpr DWORD required = PfdDrawToWindow | PfdDrawToBitmap | PfdSupportOpenGL;
    const int drawables = attr(GLX_DRAWABLE_TYPE);
    const DWORD have = PfdSupportOpenGL | ((drawables & GLX_WINDOW_BIT) ? PfdDrawToWindow : 0) |
                       ((drawables & GLX_PIXMAP_BIT) ? PfdDrawToBitmap : 0);
    if ((have & want.dwFlags & required) != (want.dwFlags & required)) return LONG_MAX;
    const auto type = (attr(GLX_RENDER_TYPE) & GLX_RGBA_BIT) ? PfdTypeRgba : PfdTypeColorIndex;
    if (type != want.iPixelType) return LONG_MAX;
    if (!LayerMatches(want.iLayerType, attr(GLX_LEVEL))) return LONG_MAX;
    return score;
}

// Format n of the display, described, or null with ErrorInvalidPixelFormat.
const PixelFormat* FormatNumbered(Display* display, int format) {
    const auto& formats = PixelFormats(display);
    if (formats.empty()) return nullptr;
    if (format < 1 || format > static_cast<int>(formats.size())) {
        SetLastError(ErrorInvalidPixelFormat);
        return nullptr;
    }
    return &DescribedFormat(*GlxFor(display), display, static_cast<std::size_t>(format - 1));
}

// The closest of the formats at these indexes, lowest index on a tie.
int ChooseAmong(const Glx& g, Display* display, const PIXELFORMATDESCRIPTOR& request,
                const std::vector<std::size_t>& indexes) {
    const int screenDepth = DefaultDepth(display, DefaultScreen(display));
    int best = 0;
    long bestScore = LONG_MAX;
    for (std::size_t i : indexes) {
        long score = Score(g, display, i, request, screenDepth, bestScore);
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i) + 1;
        }
    }
    if (best == 0) SetLastError(ErrorNoPixelFormat);
    return best;
}

std::vector<std::size_t> AllIndexes(std::size_t count) {
    std::vector<std::size_t> indexes(count);
    for (std::size_t i = 0; i < count; ++i) indexes[i] = i;
    return indexes;
}

// The formats that can win the request: those the score does not rule out
// that also match its double buffering and stereo. A mismatch of either
// costs more than all other terms of a format that matches both can add up
// to, so when any format matches, the closest one is among them. GLX's own
// chooser finds them without a query per config; on a main-plane request
// only, as it takes the level as exact. Empty when none matches.
std::vector<std::size_t> Contenders(const Glx& g, Display* display, const PIXELFORMATDESCRIPTOR& request) {
    std::vector<std::size_t> contenders;
    if (request.iLayerType != PfdMainPlane) return contenders;
    int drawables = 0;
    if (request.dwFlags & PfdDrawToWindow) drawables |= GLX_WINDOW_BIT;
    if (request.dwFlags & PfdDrawToBitmap) drawables |= GLX_PIXMAP_BIT;
    const int attributes[] = {GLX_X_RENDERABLE,
                              True,
                              GLX_DRAWABLE_TYPE,
                              drawables,
                              GLX_RENDER_TYPE,
                              request.iPixelType == PfdTypeRgba ? GLX_RGBA_BIT : GLX_COLOR_INDEX_BIT,
                              GLX_DOUBLEBUFFER,
                              (request.dwFlags & PfdDoubleBuffer) ? True : False,
                              GLX_STEREO,
                              (request.dwFlags & PfdStereo) ? True : False,
                              GLX_LEVEL,
                              0,
                              GLX_CONFIG_CAVEAT,
                              static_cast<int>(GLX_DONT_CARE),
                              GLX_TRANSPARENT_TYPE,
                              static_cast<int>(GLX_DONT_CARE),
                              GLX_X_VISUAL_TYPE,
                              static_cast<int>(GLX_DONT_CARE),
                              None};
    int count = 0;
    GLXFBConfig* chosen = g.ChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    if (chosen == nullptr) return contenders;
    const std::unordered_set<GLXFBConfig> matching(chosen, chosen + count);
    XFree(chosen);
    const auto& formats = Listed().list;
    for (std::size_t i = 0; i < formats.size(); ++i)
        if (matching.count(formats[i].config)) contenders.push_back(i);
    return contenders;
}

int Choose(Display* display, const PIXELFORMATDESCRIPTOR& request) {
    const auto& formats = PixelFormats(display);
    if (formats.empty()) return 0;
    const Glx& g = *GlxFor(display);
    const std::vector<std::size_t> contenders = Contenders(g, display, request);
    if (contenders.empty()) return ChooseAmongAllFormats(display, request);
    return ChooseAmong(g, display, request, contenders);
}

}  // namespace

const std::vector<PixelFormat>& PixelFormats(Display* display) {
    static const std::vector<PixelFormat> none;
    const Glx* g = GlxFor(display);
    if (g == nullptr) return none;
    Formats& formats = Listed();
    if (formats.list.empty()) {
        ListAll(*g, display, formats);
        if (formats.list.empty()) SetLastError(ErrorNoPixelFormat);
    }
    return formats.list;
}

int ChooseAmongAllFormats(Display* display, const PIXELFORMATDESCRIPTOR& request) {
    const auto& formats = PixelFormats(display);
    if (formats.empty()) return 0;
    return ChooseAmong(*GlxFor(display), display, request, AllIndexes(formats.size()));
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

// The visual of the format Choose picks for a window; null where GLX offers
// none, and the windows keep the toolkit's own.
XVisualInfo* WindowVisualFor(Display* display, PIXELFORMATDESCRIPTOR request) {
    // Without GLX creating the context reports the missing GLX.
    const Glx* g = GlxFor(display);
    if (g == nullptr) return nullptr;
    request.dwFlags = (request.dwFlags & ~PfdDrawToBitmap) | PfdDrawToWindow;
    const int format = Choose(display, request);
    if (format == 0) return nullptr;
    return g->GetVisualFromFBConfig(display, PixelFormats(display)[format - 1].config);
}

// Makes every window from here on use the visual.
void HandOver(Toolkit& toolkit, Display* display, XVisualInfo* visual) {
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

}  // namespace

void PrepareWindowVisual(const PIXELFORMATDESCRIPTOR& request) {
    Display* display = OpenDisplay();
    if (display == nullptr) RaiseLastOSError();
    // Without a toolkit no window is made that would take the visual.
    Toolkit* toolkit = SharedToolkit();
    if (toolkit == nullptr) return;
    if (XVisualInfo* visual = WindowVisualFor(display, request)) HandOver(*toolkit, display, visual);
}

}  // namespace os
