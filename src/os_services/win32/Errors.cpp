// SPDX-License-Identifier: MIT
// The calling thread's last error and the system's text for it.
#include "Win32.h"

namespace os {

namespace {

// A failure recorded with a text of its own, and its code.
thread_local DWORD textCode = 0;
thread_local std::string text;

}  // namespace

DWORD GetLastError() { return ::GetLastError(); }

void SetLastError(DWORD code) {
    ::SetLastError(code);
    text.clear();
}

void SetLastError(DWORD code, std::string ownText) {
    ::SetLastError(code);
    textCode = code;
    text = std::move(ownText);
}

std::string SysErrorMessage(DWORD code) {
    if (code == textCode && !text.empty()) return text;
    char* system = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<char*>(&system), 0, nullptr);
    std::string message(system != nullptr ? system : "", length);
    LocalFree(system);
    // The system's texts end in a line break.
    while (!message.empty() && static_cast<unsigned char>(message.back()) <= ' ') message.pop_back();
    return message;
}

}  // namespace os
