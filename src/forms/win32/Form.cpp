// SPDX-License-Identifier: MIT
#include "Form.h"

#include "Application.h"
#include "Scale.h"
#include "Win32Glue.h"

namespace forms {

// The form's window: what it does with its own messages, and the loop's
// key preview.
class TForm::FormWindow : public NativePart {
public:
    explicit FormWindow(TForm* owner) : owner_(owner) {}

    bool Handle(UINT message, WPARAM w, LPARAM l, LRESULT& result) {
        // After OnDestroy the handlers' objects may be gone.
        if (owner_->destroyed_) return false;
        switch (message) {
        case WM_CLOSE:
            owner_->Close();
            result = 0;
            return true;
        case WM_SIZE: owner_->Resized(); return false;
        case WM_DISPLAYCHANGE:
        case WM_DPICHANGED:
            // A projector plugged in, a remote view resized, a monitor of
            // another density: a maximised form covers its monitor again,
            // and WM_SIZE lays it out for the new size.
            if (owner_->WindowState != wsMaximized) return false;
            CoverMonitor();
            result = 0;
            return true;
        case WM_WINDOWPOSCHANGING:
            if (auto* pos = reinterpret_cast<WINDOWPOS*>(l); holding_ && (pos->flags & SWP_SHOWWINDOW)) {
                pos->flags &= ~SWP_SHOWWINDOW;
                showLater_ = true;
            }
            return false;
        case WM_ACTIVATE:
            if (LOWORD(w) == WA_INACTIVE)
                Deactivated();
            else
                focused_ = true;
            return false;
        case WM_SETFOCUS: focused_ = true; return false;
        case WM_KILLFOCUS:
            // Focus passing to a control of the form is no loss.
            if (!w || GetAncestor(reinterpret_cast<HWND>(w), GA_ROOT) != owner_->Native().hwnd) Deactivated();
            return false;
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_CHAR:
            // With the preview on, the loop has passed it through already.
            if (owner_->KeyPreview) return false;
            return !Key(message, w);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: return Press(mbLeft, w, l, message == WM_LBUTTONDBLCLK);
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK: return Press(mbRight, w, l, message == WM_RBUTTONDBLCLK);
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK: return Press(mbMiddle, w, l, message == WM_MBUTTONDBLCLK);
        case WM_LBUTTONUP: return Release(mbLeft, w, l);
        case WM_RBUTTONUP: return Release(mbRight, w, l);
        case WM_MBUTTONUP: return Release(mbMiddle, w, l);
        case WM_MOUSEMOVE:
            if (owner_->OnMouseMove) owner_->OnMouseMove(owner_, win32::MouseShiftState(w), X(l), Y(l));
            return true;
        default: return false;
        }
    }

    // While OnCreate runs, a show of the form waits until it returns: the
    // panels then appear in the places it gave them, painted at once, not
    // first where they were made and empty. The panels stay visible all the
    // while; Wine lays a GL window's drawing out around the child windows it
    // has when the context is made, and one shown later stays under the GL.
    void HoldPanels(bool hold) {
        holding_ = hold;
        if (hold || !showLater_) return;
        showLater_ = false;
        ShowWindow(owner_->Native().hwnd, SW_SHOW);
        win32::BeginPaintingInOneGo();
        RedrawWindow(owner_->Native().hwnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }

    // A key message on its way to the form or one of its controls.
    bool Preview(const MSG& message) {
        if (!owner_->KeyPreview || owner_->destroyed_) return false;
        return !Key(message.message, message.wParam);
    }

private:
    // The pointer in design pixels: a drag turns the view as far for the
    // same hand movement at any scale.
    static int X(LPARAM l) { return Unscaled(static_cast<short>(LOWORD(l)), DisplayScale()); }
    static int Y(LPARAM l) { return Unscaled(static_cast<short>(HIWORD(l)), DisplayScale()); }

    // Whether the key goes on to the window it was sent to.
    bool Key(UINT message, WPARAM w) {
        if (message == WM_CHAR) {
            if (!owner_->OnKeyPress) return true;
            char c = static_cast<char>(w);
            owner_->OnKeyPress(owner_, c);
            return c != 0;
        }
        bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
        const TKeyEvent& handler = down ? owner_->OnKeyDown : owner_->OnKeyUp;
        Word key = win32::VirtualKey(w);
        if (!key || !handler) return true;
        handler(owner_, key, win32::KeyShiftState());
        return key != 0;
    }

    // The form holds the pointer while a button pressed over it is down, so
    // the drag and the release come here wherever the pointer goes.
    bool Press(TMouseButton button, WPARAM w, LPARAM l, bool doubleClick) {
        held_ |= 1u << button;
        SetCapture(owner_->Native().hwnd);
        if (owner_->OnMouseDown)
            owner_->OnMouseDown(owner_, button, win32::MouseShiftState(w, doubleClick), X(l), Y(l));
        return true;
    }

    bool Release(TMouseButton button, WPARAM w, LPARAM l) {
        if (!(held_ & (1u << button))) return true;  // pressed elsewhere
        held_ &= ~(1u << button);
        if (!held_) ReleaseCapture();
        if (owner_->OnMouseUp) owner_->OnMouseUp(owner_, button, win32::MouseShiftState(w), X(l), Y(l));
        return true;
    }

    void CoverMonitor() {
        HWND window = owner_->Native().hwnd;
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return;
        const RECT& r = monitor.rcMonitor;
        SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // Deactivation and the loss of focus both come; the handler hears once.
    void Deactivated() {
        held_ = 0;
        if (!focused_) return;
        focused_ = false;
        if (owner_->OnDeactivate) owner_->OnDeactivate(owner_);
    }

    TForm* owner_;
    unsigned held_ = 0;
    bool focused_ = false;
    bool holding_ = false;
    bool showLater_ = false;
};

TForm::TForm()
    : TControl(nullptr, win32::Native(win32::FormClass(),
                                      WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, kFormSize)) {
    auto window = std::make_unique<FormWindow>(this);
    FormWindow* self = window.get();
    NativeControl& n = Native();
    n.part = std::move(window);
    n.opaque = false;
    n.handler = [self](UINT m, WPARAM w, LPARAM l, LRESULT& r) { return self->Handle(m, w, l, r); };
    n.previewKey = [self](const MSG& message) { return self->Preview(message); };
    if (HICON icon = win32::FormIcon()) {
        SendMessageA(n.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SendMessageA(n.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
    StyleChanged();
}

TForm::~TForm() {
    Native().handler = nullptr;
    Native().previewKey = nullptr;
}

os::HWND TForm::Handle() { return os::WindowHandle(Native().hwnd); }

void TForm::Show() {
    // windows.h names the OS layer's show commands as macros of the same values.
    os::ShowWindow(Handle(), WindowState == wsMaximized ? os::SwShowMaximized : os::SwShowNormal);
    SetForegroundWindow(Native().hwnd);
}

void TForm::Close() {
    closeRequested_ = true;
    if (Application->MainForm() != this)
        ShowWindow(Native().hwnd, SW_HIDE);
    else
        PostMessageA(Native().hwnd, WM_NULL, 0, 0);  // the loop looks again
}

void TForm::CenterOnScreen() {
    RECT outer;
    GetWindowRect(Native().hwnd, &outer);
    int w = outer.right - outer.left, h = outer.bottom - outer.top;
    double s = DisplayScale();
    SetBounds(Unscaled((GetSystemMetrics(SM_CXSCREEN) - w) / 2, s),
              Unscaled((GetSystemMetrics(SM_CYSCREEN) - h) / 2, s), Width(), Height());
}

void TForm::HoldPanels(bool hold) { static_cast<FormWindow&>(*Native().part).HoldPanels(hold); }

int TForm::ClientPixelWidth() const {
    RECT r;
    GetClientRect(Native().hwnd, &r);
    return r.right;
}

int TForm::ClientPixelHeight() const {
    RECT r;
    GetClientRect(Native().hwnd, &r);
    return r.bottom;
}

void TForm::SetCaption(std::string_view caption) {
    caption_ = caption;
    SetWindowTextA(Native().hwnd, caption_.c_str());
}

void TForm::SetOpaque(bool opaque) {
    Native().opaque = opaque;
    InvalidateRect(Native().hwnd, nullptr, TRUE);
}

}  // namespace forms
