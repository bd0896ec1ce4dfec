// SPDX-License-Identifier: MIT
#include "Label.h"

#include "Win32Glue.h"

namespace forms {

TLabel::TLabel(TControl* parent) : TControl(parent, win32::Native("STATIC", SS_LEFT | SS_NOPREFIX, 65, 13)) {
    StyleChanged();
}

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextA(Native().hwnd, caption_.c_str());
    AutoSize();
}

void TLabel::StyleChanged() {
    TControl::StyleChanged();
    AutoSize();
}

void TLabel::AutoSize() {
    // The height is the font's line height, also for an empty caption.
    HDC dc = GetDC(Native().hwnd);
    HGDIOBJ old = SelectObject(dc, Native().font);
    SIZE extent{};
    GetTextExtentPoint32A(dc, caption_.c_str(), int(caption_.size()), &extent);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(Native().hwnd, dc);
    // Sized in the device's pixels, as measured: a design size rounded
    // back could cut the text's last pixel.
    SetWindowPos(Native().hwnd, nullptr, 0, 0, caption_.empty() ? 0 : extent.cx, metrics.tmHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    if (Parent() && Parent()->Native().childrenChanged) Parent()->Native().childrenChanged();
}

}  // namespace forms
