// SPDX-License-Identifier: MIT
// Matchers for calls that must fail with an operating-system error.
#pragma once

#include <gmock/gmock.h>

#include "OsServices.h"

// The call throws os::EOSError with this code.
inline auto ThrowsOSError(os::DWORD code) {
    return testing::Throws<os::EOSError>(testing::Field(&os::EOSError::ErrorCode, code));
}

// ... and with a message that matches.
template <class Message>
inline auto ThrowsOSError(os::DWORD code, Message message) {
    return testing::Throws<os::EOSError>(testing::AllOf(testing::Field(&os::EOSError::ErrorCode, code),
                                                        testing::Property(&os::EOSError::what, message)));
}
