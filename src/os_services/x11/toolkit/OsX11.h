// SPDX-License-Identifier: MIT
// What the X11 half shares with the toolkit that makes the program's
// windows, in Xlib's terms only: the toolkit half hands over its display
// connection, its windows' visual, its event stream and its windows through
// the Toolkit it installs, and the OS layer never sees the toolkit itself.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "OsServices.h"

namespace os {

// A window of the toolkit's own kind; only the toolkit looks inside.
struct ToolkitWindow;

// Sees every X event the toolkit reads, before the toolkit handles it.
using EventWatcher = void (*)(const XEvent& event);

class Toolkit {
public:
    // The toolkit's connection, null while it has none.
    virtual Display* Connection() = 0;
    // Makes a connection the OS layer opened the toolkit's own.
    virtual void AdoptConnection(Display* display) = 0;
    // The visual the toolkit makes its windows and draws its text with;
    // null until it has one.
    virtual XVisualInfo* WindowVisual() = 0;
    // Windows made from here on take this visual and colormap; the visual's
    // memory stays the OS layer's.
    virtual void UseWindowVisual(XVisualInfo* visual, Colormap colormap) = 0;
    virtual void WatchEvents(EventWatcher watcher) = 0;

    // The toolkit's window with this id, or whose back buffer has it; null
    // for none of its windows. Safe inside an X error handler: it makes no
    // request.
    virtual ToolkitWindow* Find(Window id) = 0;
    virtual bool IsTopLevel(ToolkitWindow* window) = 0;
    virtual bool Shown(ToolkitWindow* window) = 0;
    virtual void Show(ToolkitWindow* window) = 0;
    // The X window of a shown window.
    virtual Window Id(ToolkitWindow* window) = 0;
    virtual bool HasBorder(ToolkitWindow* window) = 0;
    virtual void RemoveBorder(ToolkitWindow* window) = 0;
    virtual void Bounds(ToolkitWindow* window, int& x, int& y, int& w, int& h) = 0;
    virtual void Resize(ToolkitWindow* window, int x, int y, int w, int h) = 0;
    // Asks for the window manager's full-screen state.
    virtual void MakeFullScreen(ToolkitWindow* window) = 0;
    virtual bool IsFullScreen(ToolkitWindow* window) = 0;

protected:
    ~Toolkit() = default;
};

// Called by the toolkit half before the OS layer first opens the display.
// Without a toolkit the layer keeps a connection of its own.
void UseToolkit(Toolkit& toolkit);

// The native id of a toolkit window. One that is not shown yet is shown as
// `command` says: SwShowMaximized maps it the first time already as
// ShowWindow would leave it, never at its design size.
HWND WindowHandle(ToolkitWindow* window, int command = SwShowNormal);

}  // namespace os
