// SPDX-License-Identifier: MIT
#include "Control.h"

#include <algorithm>

#include "Scale.h"
#include "Win32Glue.h"

namespace forms {

namespace {

bool TopLevel(const NativeControl& n) { return (GetWindowLongPtrA(n.hwnd, GWL_STYLE) & WS_CHILD) == 0; }

// A form's outer size for a client area of width x height.
SIZE OuterSize(HWND window, int width, int height) {
    RECT r{0, 0, width, height};
    AdjustWindowRectEx(&r, DWORD(GetWindowLongPtrA(window, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongPtrA(window, GWL_EXSTYLE)));
    return {r.right - r.left, r.bottom - r.top};
}

}  // namespace

TControl::TControl(TControl* parent, std::unique_ptr<NativeControl> native)
    : parent_(parent), native_(std::move(native)) {
    NativeControl& n = *native_;
    HWND parentWindow = nullptr;
    DWORD style = n.style;
    int x = 0, y = 0, w = n.width, h = n.height;
    if (parent_) {
        parentWindow = parent_->native_->hwnd;
        style |= WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE;
        x = parent_->ClientOriginX();
        y = parent_->ClientOriginY();
    }
    n.hwnd = CreateWindowExA(0, n.className, "", style, x, y, w, h, parentWindow, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    if (!n.hwnd) os::RaiseLastOSError();
    if (!parent_) {
        SIZE outer = OuterSize(n.hwnd, w, h);
        SetWindowPos(n.hwnd, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    win32::Register(n);
    if (parent_) {
        parent_->children_.push_back(this);
        color_ = parent_->color_;
        font_ = parent_->font_;
        // Each control lies over the ones made before it. Wine stacks a new
        // child under its siblings: placed explicitly, the stacking is the
        // same everywhere.
        SetWindowPos(n.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (parent_->native_->childrenChanged) parent_->native_->childrenChanged();
    }
}

TControl::~TControl() {
    // From here on no message reaches the half-destroyed object.
    native_->handler = nullptr;
    native_->wheel = nullptr;
    native_->childrenChanged = nullptr;
    native_->previewKey = nullptr;
    components_.clear();
    while (!children_.empty()) delete children_.back();
    if (parent_) std::erase(parent_->children_, this);
    win32::Forget(*native_);
    DestroyWindow(native_->hwnd);
    if (parent_ && parent_->native_->childrenChanged) parent_->native_->childrenChanged();
}

// A form's position is its frame's on the screen, its size its client
// area's; any other control's is its window's in its parent's client area.
void TControl::NativeBounds(int& x, int& y, int& w, int& h) const {
    RECT r;
    if (!parent_) {
        GetWindowRect(native_->hwnd, &r);
        x = r.left;
        y = r.top;
        GetClientRect(native_->hwnd, &r);
        w = r.right;
        h = r.bottom;
        return;
    }
    POINT position = win32::PositionInParent(native_->hwnd);
    GetWindowRect(native_->hwnd, &r);
    x = position.x - parent_->ClientOriginX();
    y = position.y - parent_->ClientOriginY();
    w = r.right - r.left;
    h = r.bottom - r.top;
}

// A moved child repaints instead of having its pixels copied. Under Wine 8
// the copy over the GL window can wait in the X11 driver for an exposure
// event that never comes, and the program hangs (Wine 10 copies fine); on
// Windows it only saves a blit.
void TControl::SetBounds(int left, int top, int width, int height) {
    bool resized = width != Width() || height != Height();
    width = std::max(width, 0);
    height = std::max(height, 0);
    double sx = ScaleX();
    double sy = ScaleY();
    int x = Scaled(left, sx), y = Scaled(top, sy);
    int w = ScaledLength(left, width, sx), h = ScaledLength(top, height, sy);
    if (parent_) {
        SetWindowPos(native_->hwnd, nullptr, parent_->ClientOriginX() + x, parent_->ClientOriginY() + y, w, h,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    } else {
        SIZE outer = OuterSize(native_->hwnd, w, h);
        SetWindowPos(native_->hwnd, nullptr, x, y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    BoundsChanged();
    if (resized) Realign();
    if (parent_ && parent_->native_->childrenChanged) parent_->native_->childrenChanged();
}

bool TControl::Visible() const { return (GetWindowLongPtrA(native_->hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

void TControl::SetVisible(bool visible) {
    if (visible == Visible()) return;
    // Showing keeps the window's place among its siblings.
    ShowWindow(native_->hwnd, visible ? (TopLevel(*native_) ? SW_SHOW : SW_SHOWNA) : SW_HIDE);
    if (parent_ && parent_->native_->childrenChanged) parent_->native_->childrenChanged();
}

void TControl::StyleChanged() {
    NativeControl& n = *native_;
    n.brush = win32::Brush(color_);
    n.backColor = win32::Colour(color_);
    n.textColor = win32::Colour(font_.Color);
    n.font = win32::Font(font_);
    SendMessageA(n.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(n.font), FALSE);
    InvalidateRect(n.hwnd, nullptr, TRUE);
}

}  // namespace forms
