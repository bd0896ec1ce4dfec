// SPDX-License-Identifier: MIT
#include "Label.h"

#include "Win32Glue.h"

namespace forms {

// Shows a caption in a STATIC window, measures it in the label's own font, and tells the parent
// when the window's size changes.
TLabel::TLabel(TControl* parent)
    : TControl(parent, win32::Native("STATIC", SS_LEFT | SS_NOPREFIX, kLabelSize)) {
    StyleChanged();
}

void TLabel::ShowCaption() { SetWindowTextA(Native().hwnd, caption_.c_str()); }

void TLabel::MeasureCaption(int& width, int& lineHeight) {
    HDC dc = GetDC(Native().hwnd);
    HGDIOBJ old = SelectObject(dc, Native().font);
    SIZE extent{};
    GetTextExtentPoint32A(dc, caption_.c_str(), int(caption_.size()), &extent);
    // The height comes from the font, not the text: an empty caption measures 0 wide but still one
    // line high.
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(Native().hwnd, dc);
    width = extent.cx;
    lineHeight = metrics.tmHeight;
}

void TLabel::SetNativeSize(int width, int height) {
    SetWindowPos(Native().hwnd, nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    // A scroll box parent answers by recomputing its scroll range and clamping its position.
    if (Parent() && Parent()->Native().childrenChanged) Parent()->Native().childrenChanged();
}

}  // namespace forms
