// SPDX-License-Identifier: MIT
#include "Application.h"

#include <string>

#include "Scale.h"
#include "SysUtils.h"
#include "Win32Glue.h"

namespace forms {

namespace {

// The program's file name without folder and extension.
std::string ProgramName() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name = path;
    name = name.substr(name.find_last_of("\\/") + 1);
    return name.substr(0, name.rfind('.'));
}

}  // namespace

void TApplication::Initialize() {
    static bool initialized = false;
    if (initialized) return;
    initialized = true;

    // Other threads' synchronous calls wake the loop through it.
    win32::MessageWindow();

    ReadFormatSettings();
    ReadDisplayScale();

    if (Title.empty()) Title = ProgramName();
}

void TApplication::SetWindowClass(const std::string& name) { win32::SetFormClassName(name.c_str()); }

void TApplication::SetIcon(const unsigned char* png, std::size_t size) {
    // Icon data may be a PNG file's bytes as they are.
    HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(png), DWORD(size), TRUE, 0x00030000, 0, 0,
                                          LR_DEFAULTCOLOR);
    if (icon) win32::SetFormIcon(icon);
}

void TApplication::Run() {
    TForm* main = MainForm();
    if (!main) return;
    if (!main->CloseRequested()) {
        if (!main->Visible()) main->Show();
        MSG message;
        while (!main->CloseRequested() && GetMessageA(&message, nullptr, 0, 0) > 0) {
            if (win32::PreviewKey(message)) continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    DestroyForms();
}

}  // namespace forms
