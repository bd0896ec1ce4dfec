// SPDX-License-Identifier: MIT
// Shared inside the OS layer only: the X display, the GLX functions bound
// from libGL at run time, and the objects behind the opaque handles.
#pragma once

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <string>
#include <vector>

#include "OsX11.h"
#include "Palettes.h"
#include "Registry.h"

namespace os {

struct DeviceContext {
    Display* display = nullptr;
    Drawable drawable = 0;        // the X window or pixmap
    GLXDrawable glxDrawable = 0;  // what GLX renders to: the window, or a GLX pixmap
    DWORD kind = 0;               // ObjDc or ObjMemDc
    int depth = 0;                // a pixmap's depth
    int format = 0;               // the pixel format set on it, 0 before
    HPALETTE palette = nullptr;   // the selected palette
};

struct RenderingContext {
    Display* display = nullptr;
    GLXContext context = nullptr;
    int format = 0;
};

// Why a display could not be opened, and its text for ErrorNoDisplay;
// `detail` is what the server or the system said, or the missing screen.
enum class DisplayRefusal { NoServer, NotAuthorised, NoScreen, NoResources };
std::string DisplayRefused(DisplayRefusal why, const std::string& detail);

// Where the program's own last words go: standard error, or a copy of it
// while the connection's words are caught.
extern volatile sig_atomic_t lastWords;

// A new connection to the display DISPLAY names; null with ErrorNoDisplay
// and the reason in its text.
Display* ConnectToDisplay();

// The display the toolkit uses, opened on first need; null with
// ErrorNoDisplay when no X server can be reached.
Display* OpenDisplay();

// Xlib's error and I/O error handlers, the fault handlers that tell a lost
// server from a crash, and SIGPIPE ignored; part of SetupProcess.
void InstallProcessHandlers();

// The toolkit that makes the program's windows; null while none shares.
Toolkit* SharedToolkit();

// True when the handle is one this layer made and has not forgotten.
bool IsDeviceContext(HDC dc);

// The GLX entry points, looked up through a libGL handle of the OS layer.
struct Glx {
    decltype(&::glXQueryExtension) QueryExtension;
    decltype(&::glXGetFBConfigs) GetFBConfigs;
    decltype(&::glXChooseFBConfig) ChooseFBConfig;
    decltype(&::glXGetFBConfigAttrib) GetFBConfigAttrib;
    decltype(&::glXGetVisualFromFBConfig) GetVisualFromFBConfig;
    decltype(&::glXCreateNewContext) CreateNewContext;
    decltype(&::glXMakeCurrent) MakeCurrent;
    decltype(&::glXSwapBuffers) SwapBuffers;
    decltype(&::glXCreatePixmap) CreatePixmap;
};
// Null, with ErrorNoGlx or the load error, when GLX cannot be used on
// the display.
const Glx* GlxFor(Display* display);

// One pixel format: its GLX config, its Windows description, and the GLX
// facts the description has no field for.
struct PixelFormat {
    GLXFBConfig config = nullptr;
    PIXELFORMATDESCRIPTOR pfd{};
    int caveat = GLX_NONE;
    int samples = 0;
    int level = 0;
    int visualDepth = 0;
    VisualID visualId = 0;
};

// The pixel formats of the display, its renderable GLX configs listed once
// and kept: format n at index n - 1. Only config, visualId and visualDepth
// are known of every one; the rest of a format is described when it is
// first chosen among, set or described, so a format read through
// SetPixelFormat or DescribePixelFormat is whole. Empty when GLX cannot be
// used or offers nothing (last error set).
const std::vector<PixelFormat>& PixelFormats(Display* display);

// What ChoosePixelFormat picks, found by describing and scoring every
// format; ChoosePixelFormat does this only when no format matches the
// request's buffering.
int ChooseAmongAllFormats(Display* display, const PIXELFORMATDESCRIPTOR& request);

// Catches the X errors of the requests made while it lives, instead of
// letting the toolkit's handler print them.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;
    // The first X error code since the trap was set, 0 for none.
    int Error();

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
};

}  // namespace os
