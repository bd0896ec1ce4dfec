// SPDX-License-Identifier: MIT
// Libraries, last errors and their texts, the tick counter and the
// floating-point set-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <float.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "NativeWindow.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

TEST(Libraries, LoadLookUpRelease) {
    os::HMODULE kernel = os::LoadLibraryA("kernel32.dll");
    ASSERT_NE(kernel, nullptr);
    EXPECT_EQ(os::GetProcAddress(kernel, "GetTickCount"), reinterpret_cast<void*>(&::GetTickCount));
    EXPECT_EQ(os::GetProcAddress(kernel, "DunrelNoSuchExport"), nullptr);
    EXPECT_EQ(os::GetProcAddress(nullptr, "GetTickCount"), nullptr);
    EXPECT_TRUE(os::FreeLibrary(kernel));
    EXPECT_FALSE(os::FreeLibrary(nullptr));
}

TEST(Libraries, AMissingDllIsModuleNotFoundWithTheSystemsText) {
    EXPECT_EQ(os::LoadLibraryA("dunrel-absent.dll"), nullptr);
    const os::DWORD code = os::GetLastError();
    EXPECT_EQ(code, static_cast<os::DWORD>(ERROR_MOD_NOT_FOUND));
    const std::string text = os::SysErrorMessage(code);
    // Wine words it unlike Windows: only its shape is checked.
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.back(), '\r');
    os::EOSError error(code);
    EXPECT_EQ(error.ErrorCode, code);
    EXPECT_THAT(error.what(), StartsWith("System Error.  Code: 126.\n"));
    EXPECT_THAT(error.what(), HasSubstr(text));
}

// Starting and joining a thread makes system calls that reset the last
// error; the two threads meet through atomics, which make none.
TEST(Errors, LastErrorBelongsToTheThread) {
    std::atomic<bool> set{false}, read{false};
    os::DWORD other = 1;
    std::thread thread([&] {
        while (!set) {}
        os::SetLastError(ERROR_FILE_NOT_FOUND);
        other = os::GetLastError();
        read = true;
    });
    os::SetLastError(ERROR_ACCESS_DENIED);
    set = true;
    while (!read) {}
    const os::DWORD mine = os::GetLastError();
    thread.join();
    EXPECT_EQ(other, static_cast<os::DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(mine, static_cast<os::DWORD>(ERROR_ACCESS_DENIED));

    EXPECT_STREQ(os::EOSError(0).what(), "A call to an OS function failed");
    os::SetLastError(ERROR_ACCESS_DENIED);
    try {
        os::RaiseLastOSError();
        ADD_FAILURE() << "no exception";
    } catch (const os::EOSError& e) {
        EXPECT_EQ(e.ErrorCode, static_cast<os::DWORD>(ERROR_ACCESS_DENIED));
    }
}

TEST(Time, SleepPassesOnTheTickCounter) {
    const os::DWORD before = os::GetTickCount();
    os::Sleep(60);
    const os::DWORD elapsed = os::GetTickCount() - before;
    EXPECT_GE(elapsed, 40u);  // the system tick is coarse, never this coarse
}

TEST(FloatingPoint, EveryExceptionMaskedAndRoundToNearest) {
    _control87(_RC_DOWN, _MCW_RC);
    _control87(_EM_ZERODIVIDE, _MCW_EM);  // only division by zero masked
    os::SetupFloatingPoint();
    const unsigned word = _control87(0, 0);
    EXPECT_EQ(word & _MCW_EM, static_cast<unsigned>(_MCW_EM));
    EXPECT_EQ(word & _MCW_RC, static_cast<unsigned>(_RC_NEAR));
    EXPECT_EQ(word & _MCW_DN, static_cast<unsigned>(_DN_SAVE));

    volatile double zero = 0.0, big = std::numeric_limits<double>::max(), tiny = 1e-310;
    EXPECT_TRUE(std::isinf(1.0 / zero));
    EXPECT_TRUE(std::isnan(zero / zero));
    EXPECT_TRUE(std::isinf(big * 2.0));
    EXPECT_GT(tiny / 2.0, 0.0);  // a denormal, not flushed
    volatile double third = 1.0 / 3.0;
    EXPECT_EQ(third * 3.0, 1.0);  // nearest, where rounding down gives less
}

}  // namespace
