// SPDX-License-Identifier: MIT
// The windows of the Win32 half: their classes, the one window procedure in
// front of every control's own, and the table from handles to controls.
#include <map>
#include <string>
#include <unordered_map>

#include "Win32Glue.h"

namespace forms::win32 {

namespace {

std::unordered_map<HWND, NativeControl*>& Table() {
    static std::unordered_map<HWND, NativeControl*> table;
    return table;
}

std::string& FormClassName() {
    static std::string name = "Form";
    return name;
}

HICON formIcon = nullptr;

constexpr UINT kNeverSent = WM_APP + 0x3FFF;

// Turns of the wheel go to the window under the pointer and up its parents
// until one scrolls, wherever the focus is, as they do in a scroll box of
// the original.
void RouteWheel(LPARAM where, int delta) {
    POINT p{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
    for (HWND h = WindowFromPoint(p); h; h = GetParent(h)) {
        NativeControl* n = Lookup(h);
        if (n && n->wheel && n->wheel(delta)) return;
    }
}

// What every window of ours does alike; true when done.
bool Common(NativeControl& n, UINT message, WPARAM w, LPARAM l, LRESULT& result) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSCROLLBAR:
        // A child's colours: its parent is asked for them.
        if (NativeControl* child = Lookup(reinterpret_cast<HWND>(l))) {
            auto dc = reinterpret_cast<HDC>(w);
            SetTextColor(dc, child->textColor);
            SetBkColor(dc, child->backColor);
            result = reinterpret_cast<LRESULT>(child->brush);
            return true;
        }
        return false;
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_COMMAND:
        // From a child control: back to it.
        if (l != 0) {
            NativeControl* child = Lookup(reinterpret_cast<HWND>(l));
            return child && child->handler && child->handler(message, w, l, result);
        }
        return false;
    case WM_MOUSEWHEEL:
        RouteWheel(l, GET_WHEEL_DELTA_WPARAM(w));
        result = 0;
        return true;
    case WM_ERASEBKGND:
        if (n.baseProc) return false;  // system controls paint their own
        if (n.opaque) {
            RECT r;
            GetClientRect(n.hwnd, &r);
            FillRect(reinterpret_cast<HDC>(w), &r, n.brush);
        }
        result = 1;
        return true;
    default: return false;
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    NativeControl* n = Lookup(window);
    if (!n) return DefWindowProcA(window, message, w, l);
    LRESULT result = 0;
    if (n->handler && n->handler(message, w, l, result)) return result;
    if (Common(*n, message, w, l, result)) return result;
    if (n->baseProc) return CallWindowProcA(n->baseProc, window, message, w, l);
    return DefWindowProcA(window, message, w, l);
}

const char* RegisteredClass(const std::string& name, UINT style, HICON icon) {
    static std::map<std::string, ATOM> classes;
    if (!classes.contains(name)) {
        WNDCLASSEXA c{};
        c.cbSize = sizeof c;
        c.style = style;
        c.lpfnWndProc = WindowProc;
        c.hInstance = GetModuleHandleA(nullptr);
        c.hIcon = icon;
        c.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        c.lpszClassName = name.c_str();
        ATOM atom = RegisterClassExA(&c);
        if (!atom) os::RaiseLastOSError();
        classes.emplace(name, atom);
    }
    return classes.find(name)->first.c_str();
}

}  // namespace

// Every form has a device context of its own, which the renderer keeps.
const char* FormClass() { return RegisteredClass(FormClassName(), CS_OWNDC | CS_DBLCLKS, formIcon); }
const char* ContainerClass() { return RegisteredClass("FormsContainer", 0, nullptr); }
void SetFormClassName(const char* name) { FormClassName() = name; }
void SetFormIcon(HICON icon) { formIcon = icon; }
HICON FormIcon() { return formIcon; }

void Register(NativeControl& native) {
    Table()[native.hwnd] = &native;
    if (GetWindowLongPtrA(native.hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(WindowProc))
        native.baseProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(native.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProc)));
}

void Forget(NativeControl& native) {
    // The system control's own procedure must see its last messages.
    if (native.baseProc)
        SetWindowLongPtrA(native.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native.baseProc));
    native.baseProc = nullptr;
    Table().erase(native.hwnd);
}

NativeControl* Lookup(HWND window) {
    auto found = Table().find(window);
    return found == Table().end() ? nullptr : found->second;
}

POINT PositionInParent(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    POINT p{r.left, r.top};
    MapWindowPoints(HWND_DESKTOP, GetParent(window), &p, 1);
    return p;
}

int ThumbPosition(HWND window, int which, WPARAM w) {
    // The bar's own drag gives the full position through the track
    // position; the message itself carries only its low 16 bits, which is
    // all that a message sent by anyone else has.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(window, which, &info);
    if (LOWORD(info.nTrackPos) == HIWORD(w)) return info.nTrackPos;
    return static_cast<short>(HIWORD(w));
}

void BeginPaintingInOneGo() {
    // A look for a message nobody sends finds none, which Wine takes as the
    // start of a wait: it copies the screen up to date and restarts its clock.
    MSG none;
    PeekMessageA(&none, MessageWindow(), kNeverSent, kNeverSent, PM_NOREMOVE);
}

bool PreviewKey(const MSG& message) {
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_CHAR: break;
    default: return false;
    }
    NativeControl* root = Lookup(GetAncestor(message.hwnd, GA_ROOT));
    return root && root->previewKey && root->previewKey(message);
}

}  // namespace forms::win32
