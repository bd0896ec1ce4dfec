// SPDX-License-Identifier: MIT
// The Win32 half's native part of a control, and what its files share: the
// window classes, the table from window handles to controls, fonts, brushes
// and the hidden message window. OsServices.h comes before windows.h, whose
// macros would rewrite its constants, and so do the form layer's headers
// (RGB is a macro there). Form layer and its tests only.
#pragma once

#include "Classes.h"
#include "Control.h"
#include "Graphics.h"
#include "OsServices.h"
#include "OsWin32.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

namespace forms {

// State a control's half keeps beside its window.
struct NativePart {
    virtual ~NativePart() = default;
};

struct NativeControl {
    // What TControl's constructor makes the window as.
    const char* className;
    DWORD style;
    int width, height;

    HWND hwnd = nullptr;
    // A system control's own window procedure, which ours runs in front of.
    WNDPROC baseProc = nullptr;
    // The control's own messages, and those its parent passes back to it
    // (WM_HSCROLL, WM_COMMAND from the control); true when handled, with
    // the result set.
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> handler;
    // The wheel turned over the control by `delta` (WHEEL_DELTA a notch,
    // positive away from the user); true when the control took it, else its
    // parent is asked.
    std::function<bool(int delta)> wheel;
    // A child was moved, resized, shown or hidden.
    std::function<void()> childrenChanged;
    // A key message the loop is about to dispatch to the window or one of
    // its descendants; true swallows it. Forms only.
    std::function<bool(const MSG&)> previewKey;
    // Whether the background is painted in the control's colour.
    bool opaque = true;
    HBRUSH brush = nullptr;  // the control's colour, shared
    HFONT font = nullptr;    // shared
    COLORREF textColor = 0;
    COLORREF backColor = 0;
    std::unique_ptr<NativePart> part;
};

namespace win32 {

inline std::unique_ptr<NativeControl> Native(const char* className, DWORD style, TDefaultSize size) {
    auto native = std::make_unique<NativeControl>();
    native->className = className;
    native->style = style;
    native->width = size.width;
    native->height = size.height;
    return native;
}
inline HWND Window(const TControl& control) { return control.Native().hwnd; }

// The window class of forms (named by SetWindowClass) and of the other
// containers; registered on first use.
const char* FormClass();
const char* ContainerClass();
void SetFormClassName(const char* name);
void SetFormIcon(HICON icon);
HICON FormIcon();

// Puts a window made for a control into the table; a system control's
// window gets our procedure in front of its own. Forget undoes both.
void Register(NativeControl& native);
void Forget(NativeControl& native);
// The control of a window of ours, null for any other window.
NativeControl* Lookup(HWND window);

// The window's position in its parent's client area.
POINT PositionInParent(HWND window);

// The font a control draws its text in, made once per face, height and style.
HFONT Font(const TFont& font);
// The font for a face at a design height (negative: the character height):
// the dialog face keeps the design's line pitch and widths whatever face the
// system gives for it, at the layout's scale.
HFONT DesignFont(const std::string& name, TFontStyle style, int height, double scale);
HBRUSH Brush(TColor color);
inline COLORREF Colour(TColor color) { return color; }  // the same 0x00BBGGRR layout
// What the system made of a font: its face, cell height, average and
// widest character, and the width of the printable ASCII characters side by side.
struct FontMetrics {
    std::string face;
    int height = 0;
    int average = 0;
    int widest = 0;
    int extent = 0;
};
FontMetrics Measure(HFONT font);
// The font's cell height: an edit control's line pitch.
int LineHeight(HFONT font);

// Called before windows are painted one after the other that the screen
// must show together. Wine copies what has been painted to the screen when
// the thread waits for messages, and between two paints once 50 ms have
// passed since the wait began; a wait that has only just begun gives the
// paints that follow those 50 ms. Windows shows a thread's paints together
// anyway.
void BeginPaintingInOneGo();

// A hidden window for timers and wake-ups of the main thread. Made by the
// main thread on first use; TApplication::Initialize makes it.
HWND MessageWindow();
constexpr UINT kRunSynchronized = WM_APP;

// The thumb's position in a WM_HSCROLL or WM_VSCROLL thumb message of the
// bar `which` of `window`.
int ThumbPosition(HWND window, int which, WPARAM w);

// The form layer's key code for a virtual key of a key message, and the
// shift state of the keyboard and of a mouse message's key flags.
Word VirtualKey(WPARAM key);
TShiftState KeyShiftState();
TShiftState MouseShiftState(WPARAM keys, bool doubleClick = false);

// Runs the loop's previews for a key message; true when it was swallowed.
bool PreviewKey(const MSG& message);

}  // namespace win32
}  // namespace forms
