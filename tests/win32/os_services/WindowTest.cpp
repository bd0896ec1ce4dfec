// SPDX-License-Identifier: MIT
// Window ids, showing a window maximised, and device contexts.
#include <gtest/gtest.h>

#include "NativeWindow.h"

namespace {

// Goes from a live window to a null handle and then to one whose window no longer exists.
TEST(WindowHandle, IsTheNativeWindowAndRefusesWhatIsNone) {
    NativeWindow window;
    EXPECT_EQ(os::WindowHandle(window.Window()), reinterpret_cast<os::HWND>(window.Window()));
    os::SetLastError(0);
    EXPECT_EQ(os::WindowHandle(nullptr), 0u);
    EXPECT_EQ(os::GetLastError(), static_cast<os::DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    // The temporary ends with this statement, so the handle is not null but its window is gone.
    HWND gone = NativeWindow().Window();
    EXPECT_EQ(os::WindowHandle(gone), 0u);
}

// The window starts with a caption, sizing frame and system menu, so their absence afterwards
// shows that the call took them away.
TEST(ShowWindow, MaximisedIsBorderlessOverTheScreenAndInTheTaskbar) {
    NativeWindow window(64, 48, WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(os::ShowWindow(window.Handle(), SW_SHOWMAXIMIZED));
    const LONG_PTR style = GetWindowLongPtrA(window.Window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    // One leftover bit of these styles is enough to fail.
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU));
    EXPECT_TRUE(GetWindowLongPtrA(window.Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_TRUE(IsWindowVisible(window.Window()));
    EXPECT_TRUE(IsZoomed(window.Window()));
    RECT client{};
    GetClientRect(window.Window(), &client);
    // Without a border the client area is the whole window. It is compared with the full primary
    // screen, not the work area that leaves out the taskbar.
    EXPECT_EQ(client.right - client.left, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(client.bottom - client.top, GetSystemMetrics(SM_CYSCREEN));
}

// Hiding must not switch the window to the borderless style that maximising gives it.
TEST(ShowWindow, OtherCommandsKeepTheFrame) {
    NativeWindow window(64, 48, WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(os::ShowWindow(window.Handle(), SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(window.Window()));
    EXPECT_TRUE(GetWindowLongPtrA(window.Window(), GWL_STYLE) & WS_CAPTION);
}

TEST(ShowWindow, AnInvalidWindowFails) {
    // Cleared first, so the code read below can't be left over from an earlier call.
    os::SetLastError(0);
    EXPECT_FALSE(os::ShowWindow(0, SW_SHOWMAXIMIZED));
    EXPECT_EQ(os::GetLastError(), static_cast<os::DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

// Covers a window's context, memory contexts at each accepted depth, and the requests that must
// fail.
TEST(DeviceContexts, KindsAndFailures) {
    NativeWindow window;
    os::HDC screen = os::GetDC(window.Handle());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(os::GetObjectType(screen), OBJ_DC);
    // The window's own context: the same one every time.
    EXPECT_EQ(os::GetDC(window.Handle()), screen);

    for (int depth : {1, 8, 24, 32}) {
        os::HDC memory = os::CreateMemoryDC(8, 4, depth);
        ASSERT_NE(memory, nullptr) << depth;
        EXPECT_EQ(os::GetObjectType(memory), OBJ_MEMDC) << depth;
        BITMAP bitmap{};
        // Reads the bitmap selected into the context. A fresh memory context holds a 1 by 1
        // monochrome one, so these sizes show that a bitmap of the requested shape was selected in
        // its place.
        GetObject(GetCurrentObject(reinterpret_cast<HDC>(memory), OBJ_BITMAP), sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, 8) << depth;
        EXPECT_EQ(bitmap.bmHeight, 4) << depth;
        EXPECT_EQ(bitmap.bmBitsPixel, depth) << depth;
    }
    // Each row breaks one rule: zero width, negative height, zero depth, and a depth of 12, which
    // is not among those accepted above.
    struct Bad {
        int width, height, depth;
    } bad[] = {{0, 4, 24}, {8, -1, 24}, {8, 4, 0}, {8, 4, 12}};
    for (const Bad& b : bad) {
        // Reset for every row, or the code from the previous row would satisfy the check.
        os::SetLastError(0);
        EXPECT_EQ(os::CreateMemoryDC(b.width, b.height, b.depth), nullptr) << b.width << b.height << b.depth;
        EXPECT_EQ(os::GetLastError(), static_cast<os::DWORD>(ERROR_INVALID_PARAMETER));
    }

    os::SetLastError(0);
    EXPECT_EQ(os::GetDC(0), nullptr);
    EXPECT_EQ(os::GetLastError(), static_cast<os::DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    // Not a handle at all: no type, and a code for the caller to raise.
    os::SetLastError(0);
    EXPECT_EQ(os::GetObjectType(reinterpret_cast<os::HDC>(0x1234)), 0u);
    // Only some nonzero code is required here, not a particular one.
    EXPECT_NE(os::GetLastError(), 0u);
}

}  // namespace
