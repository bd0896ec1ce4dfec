// SPDX-License-Identifier: MIT
#include "ScrollBar.h"

#include "Win32Glue.h"

namespace forms {

// The bar's moves, which its parent passes back as WM_HSCROLL.
class TScrollBar::Bar {
public:
    static bool Scrolled(TScrollBar& bar, WPARAM w) {
        int position = bar.position_;
        switch (LOWORD(w)) {
        case SB_LINELEFT: position -= bar.SmallChange; break;
        case SB_LINERIGHT: position += bar.SmallChange; break;
        case SB_PAGELEFT: position -= bar.LargeChange; break;
        case SB_PAGERIGHT: position += bar.LargeChange; break;
        case SB_LEFT: position = bar.min_; break;
        case SB_RIGHT: position = bar.max_; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: position = win32::ThumbPosition(bar.Native().hwnd, SB_CTL, w); break;
        default: return true;
        }
        bar.Moved(position);
        return true;
    }
};

TScrollBar::TScrollBar(TControl* parent)
    : TControl(parent, win32::Native("SCROLLBAR", SBS_HORZ, kScrollBarSize)) {
    Native().handler = [this](UINT message, WPARAM w, LPARAM, LRESULT& result) {
        if (message == WM_HSCROLL) {
            result = 0;
            return Bar::Scrolled(*this, w);
        }
        // A bar out of the tab order gives the focus back to where it was.
        if (message == WM_SETFOCUS && !TabStop) {
            auto previous = reinterpret_cast<HWND>(w);
            SetFocus(previous && IsWindow(previous) ? previous : GetAncestor(Native().hwnd, GA_ROOT));
            result = 0;
            return true;
        }
        return false;
    };
    SetColor(clBtnFace);
    UpdateNative();
}

void TScrollBar::UpdateNative() {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    info.nMin = min_;
    info.nMax = max_;
    info.nPage = 0;
    info.nPos = position_;
    SetScrollInfo(Native().hwnd, SB_CTL, &info, TRUE);
}

// Windows draws its scroll bar controls in one look, the system's.
void TScrollBar::SetCtl3D(bool) {}

}  // namespace forms
