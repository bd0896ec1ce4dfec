// SPDX-License-Identifier: MIT
// The main thread's message loop, and its hidden message window: other
// threads wake the loop through it, and timers tick on it.
#include "MainLoop.h"

#include <atomic>

#include "Form.h"
#include "Thread.h"
#include "Win32Glue.h"

namespace forms {

namespace {

std::atomic<HWND> messageWindow{nullptr};

LRESULT CALLBACK MessageProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == win32::kRunSynchronized) {
        TThread::CheckSynchronize();
        return 0;
    }
    return DefWindowProcA(window, message, w, l);
}

}  // namespace

HWND win32::MessageWindow() {
    if (HWND made = messageWindow.load()) return made;
    WNDCLASSA c{};
    c.lpfnWndProc = MessageProc;
    c.hInstance = GetModuleHandleA(nullptr);
    c.lpszClassName = "FormsMessages";
    RegisterClassA(&c);
    HWND made =
        CreateWindowExA(0, c.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, c.hInstance, nullptr);
    if (!made) os::RaiseLastOSError();
    messageWindow.store(made);
    return made;
}

// Other threads' synchronous calls wake the loop through the window.
void PrepareMainLoop() { win32::MessageWindow(); }

void ShowMainForm(TForm& main) {
    if (!main.Visible()) main.Show();
}

// The message window's procedure runs other threads' synchronised calls.
bool PumpEvents(TForm&) {
    MSG message;
    if (GetMessageA(&message, nullptr, 0, 0) <= 0) return false;
    if (!win32::PreviewKey(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

// Win32 windows need nothing of the OS layer before they are made.
void RegisterToolkit() {}

std::string ProgramName() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name = path;
    name = name.substr(name.find_last_of("\\/") + 1);
    return name.substr(0, name.rfind('.'));
}

// A posted message, unlike a thread message, also reaches the loop of a
// modal box or of a scroll bar's drag.
// Before the window exists there is nothing to post to.
bool WakeMainLoop() {
    HWND window = messageWindow.load();
    return window != nullptr && PostMessageA(window, win32::kRunSynchronized, 0, 0);
}

}  // namespace forms
