// SPDX-License-Identifier: MIT
#include "ScrollBox.h"

#include <algorithm>

#include "Scale.h"
#include "ScrollLines.h"
#include "Win32Glue.h"

namespace forms {

namespace {
constexpr UINT kRepaintChildren = WM_APP + 1;
}  // namespace

// The box's vertical scrolling: its children move by whole lines inside
// the client area, by the window's own scroll bar and by the wheel.
class TScrollBox::Area : public NativePart {
public:
    explicit Area(TScrollBox* owner) : owner_(owner) {}

    int top = 0;  // in the device's pixels, as the rest
    int designLineStep = 13;
    int lineStep = 13;

    HWND Window() const { return owner_->Native().hwnd; }

    int VisibleHeight() const {
        RECT r;
        GetClientRect(owner_->Native().hwnd, &r);
        return r.bottom;
    }

    // The bottom of the lowest visible child, in content coordinates.
    int ContentHeight() const {
        int bottom = 0;
        for (TControl* child : owner_->Controls())
            if (child->Visible()) bottom = std::max(bottom, child->Top() + child->Height());
        return Scaled(bottom, owner_->ChildScaleY());
    }

    int MaxTop() const { return std::max(0, ContentHeight() - VisibleHeight()); }

    void ScrollTo(int wanted) {
        int next = LineTop(wanted, MaxTop(), lineStep);
        if (next != top) {
            int by = top - next;
            top = next;
            Moved(by);
        }
        UpdateBar();
    }

    // Text and bars move as one: nothing paints until every child is in its
    // new place, then the box shows them in one step, before the scroll
    // returns. Deferred moves alone still paint child by child under Wine,
    // and inside a thumb drag's loop not at all until it ends.
    void Moved(int by) {
        HWND box = Window();
        SendMessageA(box, WM_SETREDRAW, FALSE, 0);
        const UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOREDRAW;
        for (TControl* child : owner_->Controls()) {
            HWND window = win32::Window(*child);
            POINT p = win32::PositionInParent(window);
            SetWindowPos(window, nullptr, p.x, p.y + by, 0, 0, flags);
        }
        SendMessageA(box, WM_SETREDRAW, TRUE, 0);
        win32::BeginPaintingInOneGo();
        RedrawWindow(box, nullptr, nullptr,
                     RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        // A bar that moved away from under the pointer hears no leave of its
        // own and would keep its hover look.
        POINT pointer{};
        GetCursorPos(&pointer);
        HWND under = WindowFromPoint(pointer);
        for (TControl* child : owner_->Controls())
            if (win32::Window(*child) != under) SendMessageA(win32::Window(*child), WM_MOUSELEAVE, 0, 0);
    }

    // The bar shows while the content reaches past the box.
    void UpdateBar() {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = std::max(ContentHeight() - 1, 0);
        info.nPage = UINT(std::max(VisibleHeight(), 0));
        info.nPos = top;
        SetScrollInfo(owner_->Native().hwnd, SB_VERT, &info, TRUE);
    }

    bool Scrolled(WPARAM w) {
        int page = std::max(VisibleHeight() / lineStep, 1) * lineStep;
        switch (LOWORD(w)) {
        case SB_LINEUP: ScrollTo(top - lineStep); break;
        case SB_LINEDOWN: ScrollTo(top + lineStep); break;
        case SB_PAGEUP: ScrollTo(top - page); break;
        case SB_PAGEDOWN: ScrollTo(top + page); break;
        case SB_TOP: ScrollTo(0); break;
        case SB_BOTTOM: ScrollTo(MaxTop()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: ScrollTo(win32::ThumbPosition(owner_->Native().hwnd, SB_VERT, w)); break;
        case SB_ENDSCROLL:
            UpdateBar();  // puts a dragged thumb back on the line
            // Wine paints every bar's thumb pressed while the box's own thumb
            // is dragged; once its loop is over they are painted as they are.
            PostMessageA(owner_->Native().hwnd, kRepaintChildren, 0, 0);
            break;
        default: break;
        }
        return true;
    }

    bool Wheel(int delta) {
        // Fine-grained wheels send parts of a notch: they add up.
        wheelRest_ += delta;
        int notches = wheelRest_ / WHEEL_DELTA;
        wheelRest_ -= notches * WHEEL_DELTA;
        if (notches) ScrollTo(WheelTop(top, -notches, MaxTop(), lineStep));
        return true;
    }

private:
    TScrollBox* owner_;
    int wheelRest_ = 0;
};

TScrollBox::TScrollBox(TControl* parent)
    : TControl(parent, win32::Native(win32::ContainerClass(), WS_CLIPCHILDREN | WS_VSCROLL, kScrollBoxSize)) {
    auto area = std::make_unique<Area>(this);
    Area* self = area.get();
    NativeControl& n = Native();
    n.part = std::move(area);
    n.handler = [self](UINT message, WPARAM w, LPARAM l, LRESULT& result) {
        if (message == WM_VSCROLL && l == 0) {
            result = 0;
            return self->Scrolled(w);
        }
        if (message == kRepaintChildren) {
            RedrawWindow(self->Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
            result = 0;
            return true;
        }
        if (message == WM_SIZE) self->ScrollTo(self->top);
        return false;
    };
    n.wheel = [self](int delta) { return self->Wheel(delta); };
    n.childrenChanged = [self] { self->ScrollTo(self->top); };
    SetLineStep(13);
    StyleChanged();
}

void TScrollBox::UseLineStep(int design, int device) {
    auto& area = static_cast<Area&>(*Native().part);
    area.designLineStep = design;
    area.lineStep = device;
}

void TScrollBox::KeepOnLine() {
    auto& area = static_cast<Area&>(*Native().part);
    area.ScrollTo(area.top);
}

double TScrollBox::ChildScaleY() const {
    auto& area = static_cast<const Area&>(*Native().part);
    return double(area.lineStep) / area.designLineStep;
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
    HWND window = Native().hwnd;
    LONG_PTR bits = GetWindowLongPtrA(window, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_BORDER);
    if (style == TBorderStyle::Single) bits |= WS_BORDER;
    SetWindowLongPtrA(window, GWL_STYLE, bits);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The box scrolls only vertically, and the system draws its bar in the
// system's colours.
void TScrollBox::SetHorzScrollBarColor(TColor) {}

int TScrollBox::ClientOriginX() const { return 0; }

int TScrollBox::ClientOriginY() const { return -static_cast<const Area&>(*Native().part).top; }

void TScrollBox::ClientRect(int& x, int& y, int& w, int& h) const {
    RECT r;
    GetClientRect(Native().hwnd, &r);
    x = 0;
    y = 0;
    w = Unscaled(r.right, ChildScaleX());
    h = Unscaled(r.bottom, ChildScaleY());
}

}  // namespace forms
