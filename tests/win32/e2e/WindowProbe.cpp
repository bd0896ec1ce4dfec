// SPDX-License-Identifier: MIT
// Reads the windows of another program of the same Wine prefix through the
// Win32 API, for the end-to-end tests:
//   WindowProbe windows   every visible top-level window with its
//                         descendants, as one JSON array
//   WindowProbe decimal   the user's decimal separator, as the system gives
//                         it to every program started with the same locale
//   WindowProbe memos     every visible edit control of those windows with
//                         its lines as the control lays them out (wrapped
//                         where it wraps), each line's top, the end of its
//                         text and the end of its last glyph that is not a
//                         blank in its client area, as one JSON array
//   WindowProbe mode W H  changes the display mode to W x H pixels, as a
//                         game or a projector's driver would; the system
//                         tells every top-level window (WM_DISPLAYCHANGE)
// Wine's PrintWindow cannot draw another process's window (the device
// context it passes means nothing there), so pixels come from the X server.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// Asked of the other process's thread, which may be busy: never wait long.
std::wstring Text(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return {};
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, length + 1, LPARAM(text.data()), SMTO_ABORTIFHUNG, 2000,
                             &copied))
        return {};
    text.resize(copied);
    return text;
}

std::string Rect(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "[%ld,%ld,%ld,%ld]", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return text;
}

// The window's rectangle in its parent's client coordinates (the screen's
// for a top-level window), as a form description gives it.
RECT RelativeRect(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    HWND parent = (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr;
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string Describe(HWND window) {
    wchar_t className[256] = L"";
    GetClassNameW(window, className, 256);
    RECT screen;
    GetWindowRect(window, &screen);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    std::string out = "{\"hwnd\":";
    out += std::to_string(reinterpret_cast<UINT_PTR>(window)) + ",\"class\":" + Quoted(Utf8(className)) +
           ",\"pid\":" + std::to_string(pid) + ",\"style\":" + std::to_string(DWORD(style)) +
           ",\"exstyle\":" + std::to_string(DWORD(GetWindowLongPtrW(window, GWL_EXSTYLE))) +
           ",\"visible\":" + ((style & WS_VISIBLE) ? "true" : "false") +
           ",\"id\":" + std::to_string((style & WS_CHILD) ? GetDlgCtrlID(window) : 0) +
           ",\"rect\":" + Rect(RelativeRect(window)) + ",\"screen\":" + Rect(screen) +
           ",\"text\":" + Quoted(Utf8(Text(window))) + ",\"children\":[";
    // Top of the stacking order first.
    const char* separator = "";
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        out += separator;
        out += Describe(child);
        separator = ",";
    }
    return out + "]}";
}

// Every visible top-level window.
std::vector<HWND> VisibleWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        LPARAM(&windows));
    return windows;
}

int ListWindows() {
    std::string out = "[";
    const char* separator = "";
    for (HWND window : VisibleWindows()) {
        out += separator;
        out += Describe(window);
        separator = ",";
    }
    out += "]\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}

// A message to the other process's control that passes no pointer.
LRESULT Ask(HWND window, UINT message, WPARAM w = 0) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, w, 0, SMTO_ABORTIFHUNG, 2000, &result);
    return LRESULT(result);
}

void DescribeMemos(HWND window, std::string& out, const char*& separator) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = L"";
        GetClassNameW(child, className, 16);
        if (IsWindowVisible(child) && lstrcmpiW(className, L"Edit") == 0) {
            const std::wstring text = Text(child);
            RECT screen;
            GetWindowRect(child, &screen);
            out += separator;
            out += "{\"hwnd\":" + std::to_string(reinterpret_cast<UINT_PTR>(child)) +
                   ",\"screen\":" + Rect(screen) +
                   ",\"first\":" + std::to_string(Ask(child, EM_GETFIRSTVISIBLELINE)) + ",\"lines\":[";
            const LRESULT count = Ask(child, EM_GETLINECOUNT);
            for (LRESULT i = 0; i < count; ++i) {
                const std::size_t start = std::size_t(Ask(child, EM_LINEINDEX, WPARAM(i)));
                const std::size_t length = std::size_t(Ask(child, EM_LINELENGTH, WPARAM(start)));
                // The top of the line's first character; none for an empty last line.
                const LRESULT at = Ask(child, EM_POSFROMCHAR, WPARAM(start));
                // Where its text ends: the place of the line break after it
                // (none after the last line).
                const LRESULT end = Ask(child, EM_POSFROMCHAR, WPARAM(start + length));
                // Where its last glyph that is not a blank ends.
                std::size_t inked = length;
                while (inked > 0 && start + inked <= text.size() && text[start + inked - 1] == L' ') --inked;
                const LRESULT glyphs =
                    inked == length ? end : Ask(child, EM_POSFROMCHAR, WPARAM(start + inked));
                out += std::string(i ? "," : "") + "{\"text\":" +
                       Quoted(Utf8(start <= text.size() ? text.substr(start, length) : std::wstring())) +
                       ",\"y\":" + (at == -1 ? "null" : std::to_string(short(HIWORD(at)))) +
                       ",\"right\":" + (end == -1 ? "null" : std::to_string(short(LOWORD(end)))) +
                       ",\"inked\":" + (glyphs == -1 ? "null" : std::to_string(short(LOWORD(glyphs)))) + "}";
            }
            out += "]}";
            separator = ",";
        }
        DescribeMemos(child, out, separator);
    }
}

int ListMemos() {
    std::string out = "[";
    const char* separator = "";
    for (HWND window : VisibleWindows()) DescribeMemos(window, out, separator);
    out += "]\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}

int PrintDecimalSeparator() {
    wchar_t separator[8] = L"";
    if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8)) return 1;
    std::fputs((Utf8(separator) + "\n").c_str(), stdout);
    return 0;
}

// A probe the system thinks unaware of the screen's density is shown
// DPI-aware programs' windows scaled down to 96 dpi: aware, it reads them
// in the screen's pixels, as the program made them.
void DeclareDpiAware() {
    using SetContext = BOOL(WINAPI*)(HANDLE);
    auto setContext = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("user32.dll"), "SetProcessDpiAwarenessContext")));
    if (!setContext || !setContext(reinterpret_cast<HANDLE>(-4))) SetProcessDPIAware();
}

}  // namespace

int ChangeMode(const char* width, const char* height) {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = DWORD(std::strtoul(width, nullptr, 10));
    mode.dmPelsHeight = DWORD(std::strtoul(height, nullptr, 10));
    mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    const LONG result = ChangeDisplaySettingsExW(nullptr, &mode, nullptr, 0, nullptr);
    if (result != DISP_CHANGE_SUCCESSFUL) {
        std::fprintf(stderr, "ChangeDisplaySettingsEx: %ld\n", result);
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    DeclareDpiAware();
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "windows" && argc == 2) return ListWindows();
    if (command == "decimal" && argc == 2) return PrintDecimalSeparator();
    if (command == "memos" && argc == 2) return ListMemos();
    if (command == "mode" && argc == 4) return ChangeMode(argv[2], argv[3]);
    std::fputs(
        "usage: WindowProbe windows | WindowProbe decimal | WindowProbe memos | WindowProbe mode W H\n",
        stderr);
    return 2;
}
