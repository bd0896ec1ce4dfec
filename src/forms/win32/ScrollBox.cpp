// SPDX-License-Identifier: MIT
#include "ScrollBox.h"

#include <algorithm>
#include <vector>

#include "Align.h"
#include "Scale.h"
#include "ScrollLines.h"
#include "Win32Glue.h"

namespace forms {

// The box's vertical scrolling: its children move by whole lines inside
// the client area, by the window's own scroll bar and by the wheel.
class TScrollBox::Area : public NativePart {
public:
    explicit Area(TScrollBox* owner) : owner_(owner) {}

    int top = 0;  // in the device's pixels, as the rest
    int designLineStep = 13;
    int lineStep = 13;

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
            // All children move in one step, and each repaints.
            HDWP moves = BeginDeferWindowPos(int(owner_->Controls().size()));
            for (TControl* child : owner_->Controls())
                if (moves) moves = Move(moves, win32::Window(*child), by);
            if (moves)
                EndDeferWindowPos(moves);
            else  // out of memory, and nothing moved: one by one
                for (TControl* child : owner_->Controls()) Move(nullptr, win32::Window(*child), by);
            InvalidateRect(owner_->Native().hwnd, nullptr, TRUE);
        }
        UpdateBar();
    }

    // Moves a child down by `by` pixels, within `moves` or at once.
    static HDWP Move(HDWP moves, HWND child, int by) {
        const UINT flags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS;
        POINT p = win32::PositionInParent(child);
        if (moves) return DeferWindowPos(moves, child, nullptr, p.x, p.y + by, 0, 0, flags);
        SetWindowPos(child, nullptr, p.x, p.y + by, 0, 0, flags);
        return nullptr;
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
        case SB_ENDSCROLL: UpdateBar(); break;  // puts a dragged thumb back on the line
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
        if (message == WM_SIZE) self->ScrollTo(self->top);
        return false;
    };
    n.wheel = [self](int delta) { return self->Wheel(delta); };
    n.childrenChanged = [self] { self->ScrollTo(self->top); };
    SetLineStep(13);
    StyleChanged();
}

void TScrollBox::SetLineStep(int pixels) {
    auto& area = static_cast<Area&>(*Native().part);
    // The content is laid out on whole device lines: its rows follow the
    // line pitch, so a bar over a line stays on it at any scale.
    std::vector<TRect> placed;
    for (TControl* child : Controls())
        placed.push_back({child->Left(), child->Top(), child->Width(), child->Height()});
    area.designLineStep = std::max(pixels, 1);
    area.lineStep = std::max(Scaled(area.designLineStep, DisplayScale()), 1);
    for (std::size_t i = 0; i < placed.size(); ++i)
        Controls()[i]->SetBounds(placed[i].Left, placed[i].Top, placed[i].Width, placed[i].Height);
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
