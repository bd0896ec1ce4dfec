// SPDX-License-Identifier: MIT
// What FLTK shares with the OS layer's X11 half: its display connection,
// its windows' visual and colormap, its event stream and its windows.
// The form layer's headers come before Xlib's, whose macros (None) they use as names.
#include "FltkGlue.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#define FL_INTERNALS  // Fl_X: the windows and back buffers FLTK knows
#include <FL/x.H>

#include <iterator>
#include <vector>

#include "MainLoop.h"
#include "OsX11.h"

namespace forms {

namespace {

Fl_Window* Of(os::ToolkitWindow* window) { return reinterpret_cast<Fl_Window*>(window); }
os::ToolkitWindow* Shared(Fl_Window* window) { return reinterpret_cast<os::ToolkitWindow*>(window); }

std::vector<os::EventWatcher> watchers;

void Silent(const char*, ...) {}

// FLTK interns these atoms one by one while it opens the display, a round
// trip to the server each. Asked for together they take one, and Xlib then
// answers FLTK's own requests from its atom cache.
#if !DUNREL_FLTK_CHECKED
#error "Re-check this list against the atoms fl_open_display interns (src/Fl_x.cxx)"
#endif
void InternAtoms(Display* display) {
    static const char* const names[] = {"WM_DELETE_WINDOW",
                                        "WM_PROTOCOLS",
                                        "_MOTIF_WM_HINTS",
                                        "TARGETS",
                                        "CLIPBOARD",
                                        "TIMESTAMP",
                                        "PRIMARY_TIMESTAMP",
                                        "CLIPBOARD_TIMESTAMP",
                                        "XdndAware",
                                        "XdndSelection",
                                        "XdndEnter",
                                        "XdndTypeList",
                                        "XdndPosition",
                                        "XdndLeave",
                                        "XdndDrop",
                                        "XdndStatus",
                                        "XdndActionCopy",
                                        "XdndFinished",
                                        "text/uri-list",
                                        "text/plain;charset=UTF-8",
                                        "text/plain;charset=utf-8",
                                        "text/plain",
                                        "TEXT",
                                        "COMPOUND_TEXT",
                                        "UTF8_STRING",
                                        "image/bmp",
                                        "image/png",
                                        "INCR",
                                        "_NET_WM_PID",
                                        "_NET_WM_NAME",
                                        "_NET_WM_ICON_NAME",
                                        "_NET_SUPPORTING_WM_CHECK",
                                        "_NET_WM_STATE",
                                        "_NET_WM_STATE_FULLSCREEN",
                                        "_NET_WM_FULLSCREEN_MONITORS",
                                        "_NET_WORKAREA",
                                        "_NET_WM_ICON",
                                        "_NET_ACTIVE_WINDOW"};
    constexpr int count = static_cast<int>(std::size(names));
    Atom atoms[count];
    XInternAtoms(display, const_cast<char**>(names), count, False, atoms);
}

int SeeEvent(void* event, void*) {
    for (os::EventWatcher watcher : watchers) watcher(*static_cast<const XEvent*>(event));
    return 0;
}

class Fltk final : public os::Toolkit {
public:
    Display* Connection() override { return fl_display; }
    void AdoptConnection(Display* display) override {
        InternAtoms(display);
        // The input method is refused (the program types no text, see
        // Application.cpp); FLTK's warning about it is nothing the user needs to read.
        const auto warning = Fl::warning;
        Fl::warning = Silent;
        fl_open_display(display);
        Fl::warning = warning;
    }
    XVisualInfo* WindowVisual() override { return fl_visual; }
    void UseWindowVisual(XVisualInfo* visual, Colormap colormap) override {
        fl_colormap = colormap;
        fl_visual = visual;
    }
    void WatchEvents(os::EventWatcher watcher) override {
        if (watchers.empty()) Fl::add_system_handler(SeeEvent, nullptr);
        watchers.push_back(watcher);
    }

    // A double-buffered window draws into its back buffer, which the
    // server forgets with the window: an error about it names the window too.
#if !DUNREL_FLTK_CHECKED
#error "Re-check that Fl_X::first lists every shown window with its xid and back buffer (other_xid)"
#endif
    os::ToolkitWindow* Find(Window id) override {
        for (Fl_X* x = Fl_X::first; x; x = x->next)
            if (x->xid == id || x->other_xid == id) return Shared(x->w);
        return nullptr;
    }
    bool IsTopLevel(os::ToolkitWindow* window) override { return !Of(window)->parent(); }
    bool Shown(os::ToolkitWindow* window) override { return Of(window)->shown(); }
    void Show(os::ToolkitWindow* window) override { Of(window)->show(); }
    Window Id(os::ToolkitWindow* window) override { return fl_xid(Of(window)); }
    bool HasBorder(os::ToolkitWindow* window) override { return Of(window)->border(); }
    void RemoveBorder(os::ToolkitWindow* window) override { Of(window)->border(0); }
    void Bounds(os::ToolkitWindow* window, int& x, int& y, int& w, int& h) override {
        x = Of(window)->x();
        y = Of(window)->y();
        w = Of(window)->w();
        h = Of(window)->h();
    }
    void Resize(os::ToolkitWindow* window, int x, int y, int w, int h) override {
        Of(window)->resize(x, y, w, h);
    }
    void MakeFullScreen(os::ToolkitWindow* window) override { Of(window)->fullscreen(); }
    bool IsFullScreen(os::ToolkitWindow* window) override { return Of(window)->fullscreen_active(); }
};

}  // namespace

// Shared before anything opens the display: the OS layer opens FLTK's.
void RegisterToolkit() {
    static Fltk fltk;
    os::UseToolkit(fltk);
}

os::HWND fltk::NativeHandle(Fl_Window* window, int command) {
    return os::WindowHandle(Shared(window), command);
}

}  // namespace forms
