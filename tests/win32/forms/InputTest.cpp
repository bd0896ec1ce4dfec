// SPDX-License-Identifier: MIT
// The form's mouse handlers, its hold on the pointer while a button is
// down, its one report of a lost activation, and its icon.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Forms.h"
#include "Pump.h"
#include "Win32Glue.h"

namespace {

using namespace forms;
using win32::Window;

// Writes each event as one string of its name, button, shift state and place, so a single list
// comparison checks both the order and the arguments. A move has no button and logs 0, the number
// the left button also has.
struct Mouse : TObject {
    std::vector<std::string> events;
    void Down(TObject*, TMouseButton b, TShiftState s, int x, int y) { Log("down", b, s, x, y); }
    void Up(TObject*, TMouseButton b, TShiftState s, int x, int y) { Log("up", b, s, x, y); }
    void Move(TObject*, TShiftState s, int x, int y) { Log("move", 0, s, x, y); }
    void Deactivate(TObject*) { events.push_back("deactivate"); }
    void Log(const char* what, int button, TShiftState shift, int x, int y) {
        events.push_back(std::string(what) + " " + std::to_string(button) + " " + std::to_string(shift) +
                         " " + std::to_string(x) + "," + std::to_string(y));
    }
};

class Input : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Application->Initialize(); }

    // The panel covers the form from x 200 to 300 and y 0 to 100. Points used for the form's own
    // handlers stay outside it.
    Input() {
        form.SetBounds(30, 30, 300, 200);
        panel = new TPanel(&form);
        panel->SetBounds(200, 0, 100, 100);
        form.OnMouseDown = TMouseEvent::Bind<&Mouse::Down>(&mouse);
        form.OnMouseUp = TMouseEvent::Bind<&Mouse::Up>(&mouse);
        form.OnMouseMove = TMouseMoveEvent::Bind<&Mouse::Move>(&mouse);
        form.OnDeactivate = TNotifyEvent::Bind<&Mouse::Deactivate>(&mouse);
        form.Show();
        PumpFor(std::chrono::milliseconds(50));
    }

    // Calls the window's procedure directly without moving the real pointer. Coordinates are
    // packed into 16 bits each, so -5 travels as 65531 and the form must read it as signed.
    void Send(HWND window, UINT message, WPARAM keys, int x, int y) {
        SendMessageA(window, message, keys, MAKELPARAM(x, y));
    }

    // Declared before the form and so destroyed after it: an event raised while the form goes down
    // still finds its receiver.
    Mouse mouse;
    TForm form;
    TPanel* panel;
};

TEST_F(Input, ButtonsOverTheFormReachItsHandlersAndItHoldsThePointerUntilTheLastIsUp) {
    HWND h = Window(form);
    Send(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 10, 20);
    // With the capture the form keeps getting the moves and the release when the pointer leaves
    // its window.
    EXPECT_EQ(GetCapture(), h);
    Send(h, WM_MOUSEMOVE, MK_LBUTTON, -5, 300);  // dragged out of the window
    Send(h, WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, -5, 300);
    // The key flags of a release name the buttons still down, so this one carries only the right
    // button.
    Send(h, WM_LBUTTONUP, MK_RBUTTON, -5, 300);
    EXPECT_EQ(GetCapture(), h) << "the right button is still down";
    Send(h, WM_RBUTTONUP, 0, 1, 2);
    EXPECT_EQ(GetCapture(), nullptr);
    // The system sends this message in place of the second press. The form reports it as a press
    // with ssDouble added.
    Send(h, WM_LBUTTONDBLCLK, MK_LBUTTON, 3, 4);
    Send(h, WM_LBUTTONUP, 0, 3, 4);
    Send(h, WM_MBUTTONUP, 0, 3, 4);  // pressed elsewhere: no release here
    const std::string shift = std::to_string(ssShift | ssLeft), left = std::to_string(ssLeft),
                      both = std::to_string(ssLeft | ssRight), right = std::to_string(ssRight),
                      twice = std::to_string(ssLeft | ssDouble);
    // Eight messages were sent but seven events are expected, as the middle button's release has
    // no press to go with it.
    EXPECT_THAT(mouse.events,
                ::testing::ElementsAre("down 0 " + shift + " 10,20", "move 0 " + left + " -5,300",
                                       "down 1 " + both + " -5,300", "up 0 " + right + " -5,300",
                                       "up 1 0 1,2", "down 0 " + twice + " 3,4", "up 0 0 3,4"));
}

TEST_F(Input, APressOverAPanelIsThePanelsAlone) {
    // The point 250, 50 of the form is 50, 50 in the panel, the place of the press sent below.
    POINT inPanel{250, 50};
    ClientToScreen(Window(form), &inPanel);
    EXPECT_EQ(WindowFromPoint(inPanel), Window(*panel));
    Send(Window(*panel), WM_LBUTTONDOWN, MK_LBUTTON, 50, 50);
    Send(Window(*panel), WM_LBUTTONUP, 0, 50, 50);
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_THAT(mouse.events, ::testing::IsEmpty());
}

TEST_F(Input, LosingTheActivationIsReportedOnceAndMovingTheFocusInsideIsNoLoss) {
    auto* memo = new TMemo(&form);
    // Activation is granted by the window system and takes time. Without this wait the test could
    // not tell a lost activation from one that never came.
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == Window(form); }))
        << "the form never came forward";
    // The form's window loses the focus to its own memo and gets it back, which must not count as
    // a deactivation.
    SetFocus(Window(form));
    SetFocus(Window(*memo));
    SetFocus(Window(form));
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_THAT(mouse.events, ::testing::IsEmpty());

    TForm other;
    other.SetBounds(400, 30, 100, 100);
    other.Show();
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == Window(other); }))
        << "the other form never came forward";
    EXPECT_THAT(mouse.events, ::testing::ElementsAre("deactivate"));
}

TEST_F(Input, TheIconOfPngBytesIsEveryNewFormsIcon) {
    std::ifstream file(DUNREL_ICON_PNG, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << DUNREL_ICON_PNG;
    // The extra parentheses keep the line from being read as the declaration of a function.
    std::vector<unsigned char> png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Set before the next form is made, since the test is about forms created afterwards.
    Application->SetIcon(png.data(), png.size());
    TForm later;
    auto icon = reinterpret_cast<HICON>(SendMessageA(Window(later), WM_GETICON, ICON_BIG, 0));
    ASSERT_NE(icon, nullptr);
    // GetIconInfo makes new bitmaps that the caller has to delete, as done at the end. The icon
    // itself is only borrowed from the form and is left alone.
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    GetObjectA(info.hbmColor, sizeof bitmap, &bitmap);
    // The icon keeps the width of 128 pixels and is not reduced to the system's usual icon size.
    EXPECT_EQ(bitmap.bmWidth, 128);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
}

}  // namespace
