// SPDX-License-Identifier: MIT
#include "ErrorBox.h"

#include "Application.h"
#include "Win32Glue.h"

namespace forms {

void ShowErrorBox(const std::string& title, const std::string& message) {
    TForm* main = Application->MainForm();
    // The main form, if there is one, owns the box and takes no input until it is dismissed.
    MessageBoxA(main ? main->Native().hwnd : nullptr, message.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace forms
