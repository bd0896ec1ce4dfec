// SPDX-License-Identifier: MIT
// The exception a failing OS call is reported with, the same on every platform.
#include <cstdio>

#include "OsServices.h"

namespace os {

namespace {

std::string MessageFor(DWORD code) {
    if (code == 0) return "A call to an OS function failed";
    char head[64];
    std::snprintf(head, sizeof head, "System Error.  Code: %d.", static_cast<int>(code));
    return std::string(head) + "\n" + SysErrorMessage(code);
}

}  // namespace

EOSError::EOSError(DWORD code) : std::runtime_error(MessageFor(code)), ErrorCode(code) {}

void RaiseLastOSError() { throw EOSError(GetLastError()); }

}  // namespace os
