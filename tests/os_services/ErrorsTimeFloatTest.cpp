// SPDX-License-Identifier: MIT
// Last error and its texts, the tick counter, and the floating-point set-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <chrono>
#include <limits>
#include <string>
#include <thread>

#include "OsErrorMatchers.h"
#include "OsServices.h"

using testing::HasSubstr;

namespace {

TEST(EOSError, Messages) {
    struct Case {
        os::DWORD code;
        const char* message;
    } cases[] = {
        {0, "A call to an OS function failed"},
        {ENOENT, "System Error.  Code: 2.\nNo such file or directory"},
        {os::ErrorNoGlx,
         "System Error.  Code: 536870916.\nThe X display does not support OpenGL (no GLX extension)."},
        {os::ErrorInvalidDc, "System Error.  Code: 536870914.\nThe handle is not a valid device context."},
    };
    for (const Case& c : cases) {
        os::EOSError e(c.code);
        EXPECT_STREQ(e.what(), c.message);
        EXPECT_EQ(e.ErrorCode, c.code);
    }
}

TEST(EOSError, CarriesTheFailedLoadsOwnText) {
    EXPECT_EQ(os::LoadLibraryA("libdunrel-absent.so.7"), nullptr);
    ASSERT_EQ(os::GetLastError(), os::ErrorLibraryNotLoaded);
    EXPECT_THAT(
        [] { os::RaiseLastOSError(); },
        ThrowsOSError(os::ErrorLibraryNotLoaded,
                      testing::AllOf(testing::StartsWith("System Error.  Code: 536870915.\n"),
                                     HasSubstr("libdunrel-absent.so.7: cannot open shared object file"))));
}

TEST(LastError, BelongsToTheCallingThread) {
    os::SetLastError(os::ErrorNoPixelFormat);
    os::DWORD seen = 1;
    std::thread([&] { seen = os::GetLastError(); }).join();
    EXPECT_EQ(seen, 0u);
    EXPECT_EQ(os::GetLastError(), os::ErrorNoPixelFormat);
}

// Milliseconds of a steady clock: a pause of 200 ms moves it by at least
// that, and by no more than the pause really took.
TEST(GetTickCount, CountsMillisecondsOfTheSteadyClock) {
    using std::chrono::steady_clock;
    const auto start = steady_clock::now();
    const os::DWORD first = os::GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const os::DWORD second = os::GetTickCount();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - start);
    // Differences in unsigned arithmetic hold across a wrap.
    const os::DWORD advanced = second - first;
    EXPECT_GE(advanced, 200u);
    EXPECT_LE(advanced, took.count() + 1);
}

#if defined(__i386__) || defined(__x86_64__)
TEST(SetupFloatingPoint, SetsTheControlWords) {
    feenableexcept(FE_DIVBYZERO | FE_INVALID);  // as a library might leave them
    os::SetupFloatingPoint();
    unsigned short x87 = 0;
    unsigned int mxcsr = 0;
    __asm__ volatile("fnstcw %0" : "=m"(x87));
    __asm__ volatile("stmxcsr %0" : "=m"(mxcsr));
    EXPECT_EQ(x87 & ~0x40, 0x133F);  // bit 6 is reserved and reads as set
    EXPECT_EQ(mxcsr & 0xFFC0u, 0x1F80u);
}
#endif

TEST(SetupFloatingPoint, DivisionByZeroGivesInfinityOnEveryThread) {
    feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
    os::SetupFloatingPoint();
    volatile double zero = 0.0;
    volatile long double wideZero = 0.0L;
    EXPECT_EQ(1.0 / zero, std::numeric_limits<double>::infinity());
    EXPECT_EQ(1.0L / wideZero, std::numeric_limits<long double>::infinity());
    EXPECT_TRUE(std::isnan(zero / zero));
    // Threads started afterwards (the render thread) inherit it.
    double fromThread = 0;
    std::thread([&] { fromThread = -1.0 / zero; }).join();
    EXPECT_EQ(fromThread, -std::numeric_limits<double>::infinity());
}

}  // namespace
