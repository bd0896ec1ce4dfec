// SPDX-License-Identifier: MIT
#include "Panel.h"

#include "Scale.h"
#include "Win32Glue.h"

namespace forms {

// Paints the bevel and the caption, on screen and into a bitmap
// (WM_PRINTCLIENT), so the panel's picture can be read back.
class TPanel::Window {
public:
    static void Paint(TPanel& panel, HDC dc) {
        const NativeControl& n = panel.Native();
        RECT r;
        GetClientRect(n.hwnd, &r);
        // The system's edge is one pixel wide; a design pixel may be several.
        for (int i = Scaled(kBevel, DisplayScale()); i > 0; --i) {
            DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
            InflateRect(&r, -1, -1);
        }
        if (panel.caption_.empty()) return;
        HGDIOBJ old = SelectObject(dc, n.font);
        SetTextColor(dc, n.textColor);
        SetBkMode(dc, TRANSPARENT);
        UINT align = panel.alignment_ == TAlignment::Center ? DT_CENTER : DT_LEFT;
        DrawTextA(dc, panel.caption_.c_str(), int(panel.caption_.size()), &r,
                  align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
    }
};

TPanel::TPanel(TControl* parent)
    : TControl(parent, win32::Native(win32::ContainerClass(), WS_CLIPCHILDREN, kPanelSize)) {
    Native().handler = [this](UINT message, WPARAM w, LPARAM, LRESULT& result) {
        if (message == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(Native().hwnd, &ps);
            Window::Paint(*this, dc);
            EndPaint(Native().hwnd, &ps);
        } else if (message == WM_PRINTCLIENT) {
            RECT r;
            GetClientRect(Native().hwnd, &r);
            FillRect(reinterpret_cast<HDC>(w), &r, Native().brush);
            Window::Paint(*this, reinterpret_cast<HDC>(w));
        } else {
            return false;
        }
        result = 0;
        return true;
    };
    StyleChanged();
}

// The caption is the panel's window text too, as in the class library, so
// other programs (and WM_GETTEXT) read it.
void TPanel::SetCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextA(Native().hwnd, caption_.c_str());
    InvalidateRect(Native().hwnd, nullptr, TRUE);
}

void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    InvalidateRect(Native().hwnd, nullptr, TRUE);
}

void TPanel::StyleChanged() { TControl::StyleChanged(); }

}  // namespace forms
