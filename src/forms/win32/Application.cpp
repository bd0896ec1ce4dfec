// SPDX-License-Identifier: MIT
#include "Application.h"

#include "Win32Glue.h"

namespace forms {

void TApplication::SetWindowClass(const std::string& name) { win32::SetFormClassName(name.c_str()); }

void TApplication::SetIcon(const unsigned char* png, std::size_t size) {
    // Icon data may be a PNG file's bytes as they are.
    HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(png), DWORD(size), TRUE, 0x00030000, 0, 0,
                                          LR_DEFAULTCOLOR);
    if (icon) win32::SetFormIcon(icon);
}

}  // namespace forms
