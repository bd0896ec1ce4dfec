// SPDX-License-Identifier: MIT
// The application's message loop: other threads' synchronous calls, timers,
// keys on their way to the form, and the close that ends it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <utility>
#include <vector>

#include "Forms.h"
#include "Pump.h"
#include "Thread.h"
#include "Win32Glue.h"

namespace {

using namespace forms;
using win32::Window;

class Loop : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Application->Initialize(); }
};

// ---- synchronous calls ----------------------------------------------------

class Caller : public TThread {
public:
    std::atomic<int> calls{0};
    DWORD ranOn = 0;

protected:
    void Execute() override {
        for (int i = 0; i < 50 && !Terminated(); ++i) Synchronize(TThreadMethod::Bind<&Caller::Step>(this));
    }

private:
    void Step() {
        ranOn = GetCurrentThreadId();
        ++calls;
    }
};

TEST_F(Loop, SynchronizeFromAnotherThreadRunsOnTheMainThreadInsideTheLoop) {
    auto* caller = new Caller();
    caller->Resume();
    ASSERT_TRUE(PumpUntil([&] { return caller->calls == 50; }))
        << "the calls did not all run; ran " << caller->calls;
    EXPECT_EQ(caller->ranOn, GetCurrentThreadId());
    caller->Free();
}

TEST_F(Loop, SynchronizeReachesTheMainThreadWhileAModalLoopRuns) {
    // A modal loop (a message box, a scroll bar's drag) takes the place of
    // the application's loop; the posted wake-up still arrives.
    auto* caller = new Caller();
    caller->Resume();
    HWND owner = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    SetTimer(owner, 1, 20, [](HWND window, UINT, UINT_PTR, DWORD) { PostMessageA(window, WM_QUIT, 0, 0); });
    MSG message;
    for (int rounds = 0; rounds < 500 && caller->calls < 50; ++rounds)
        while (GetMessageA(&message, nullptr, 0, 0) > 0)
            DispatchMessageA(&message);  // no preview, no translation
    EXPECT_EQ(caller->calls, 50);
    KillTimer(owner, 1);
    DestroyWindow(owner);
    caller->Free();
}

// ---- timers ---------------------------------------------------------------

struct Ticks : TObject {
    int count = 0;
    void Tick(TObject*) { ++count; }
};

TEST_F(Loop, TimerTicksWhileEnabledAndNeverAfter) {
    TForm form;
    Ticks ticks;
    auto* timer = new TTimer(&form);
    timer->Interval = 20;  // set after construction still counts
    timer->OnTimer = TNotifyEvent::Bind<&Ticks::Tick>(&ticks);
    ASSERT_TRUE(PumpUntil([&] { return ticks.count >= 3; })) << "the timer did not tick three times";
    timer->SetEnabled(false);
    int stopped = ticks.count;
    PumpFor(std::chrono::milliseconds(150));
    EXPECT_EQ(ticks.count, stopped);
    timer->SetEnabled(true);
    ASSERT_TRUE(PumpUntil([&] { return ticks.count > stopped; }))
        << "the timer did not tick again once enabled";
}

// ---- keys and closing -----------------------------------------------------

// What a key form saw, kept past its deletion by the loop.
struct Seen {
    std::vector<Word> downs, ups;
    std::vector<char> presses;
    int destroyed = 0;
};

class KeyForm : public TForm {
public:
    KeyForm() {
        SetBounds(0, 0, 300, 200);
        memo = new TMemo(this);
        memo->SetBounds(10, 10, 100, 100);
        OnKeyDown = TKeyEvent::Bind<&KeyForm::Down>(this);
        OnKeyUp = TKeyEvent::Bind<&KeyForm::Up>(this);
        OnKeyPress = TKeyPressEvent::Bind<&KeyForm::Press>(this);
        OnDestroy = TNotifyEvent::Bind<&KeyForm::Destroyed>(this);
        // Whatever happens to the keys, the form goes at the deadline.
        SetTimer(win32::Window(*this), 1, 2000,
                 [](HWND window, UINT, UINT_PTR, DWORD) { PostMessageA(window, WM_CLOSE, 0, 0); });
    }
    void Down(TObject*, Word& key, TShiftState) {
        seen->downs.push_back(key);
        if (key == 'Z') key = 0;  // swallowed: no character follows
    }
    void Up(TObject*, Word& key, TShiftState) { seen->ups.push_back(key); }
    void Press(TObject*, char& c) {
        seen->presses.push_back(c);
        if (c == 'q') Close();
    }
    void Destroyed(TObject*) { ++seen->destroyed; }

    TMemo* memo;
    Seen* seen = nullptr;
};

KeyForm* NewKeyForm(Seen& seen, bool preview) {
    KeyForm* form = nullptr;
    Application->CreateForm(form);
    form->seen = &seen;
    form->KeyPreview = preview;
    return form;
}

// Posts the keys to `target` (the form, or its memo) with a q at the end,
// runs the application until the q closes the form and returns what it saw.
Seen RunWithKeys(bool preview, bool toMemo, const std::vector<WPARAM>& keys) {
    Seen seen;
    KeyForm* form = NewKeyForm(seen, preview);
    HWND target = toMemo ? Window(*form->memo) : Window(*form);
    for (WPARAM key : keys) {
        PostMessageA(target, WM_KEYDOWN, key, 1);
        PostMessageA(target, WM_KEYUP, key, 0xC0000001);
    }
    PostMessageA(target, WM_CHAR, 'q', 1);
    Application->Run();
    return seen;
}

TEST_F(Loop, KeysReachOnKeyDownAndUpWithTheirCodesAndTheQClosesTheForm) {
    // The system's virtual keys and the form layer's codes (whose names
    // windows.h takes as macros here).
    const std::pair<WPARAM, Word> table[] = {
        {VK_LEFT, 0x25},   {VK_F1, 0x70},      {'A', 'A'},
        {VK_ESCAPE, 0x1B}, {VK_NUMPAD5, 0x65}, {VK_OEM_COMMA, CharacterKey(',')},
        {VK_SPACE, 0x20},  {VK_SHIFT, 0x10},   {VK_NEXT, 0x22},
        {'Z', 'Z'},
    };
    std::vector<WPARAM> keys;
    std::vector<Word> codes;
    for (auto [vk, code] : table) {
        keys.push_back(vk);
        codes.push_back(code);
    }
    Seen seen = RunWithKeys(false, false, keys);
    EXPECT_EQ(seen.downs, codes);
    EXPECT_EQ(seen.ups, codes);
    EXPECT_THAT(seen.presses, ::testing::Contains('q'));
    EXPECT_EQ(seen.destroyed, 1);
    EXPECT_EQ(Application->MainForm(), nullptr) << "Run deletes its forms";
}

TEST_F(Loop, WithPreviewTheFormSeesTheKeysOfItsControlsWithoutItOnlyItsOwn) {
    Seen previewed = RunWithKeys(true, true, {'A', VK_DOWN});
    EXPECT_EQ(previewed.downs, (std::vector<Word>{'A', 0x28}));
    EXPECT_EQ(previewed.presses.back(), 'q');

    // Without the preview the memo keeps its keys, and the q with them:
    // the deadline closes the form.
    Seen own = RunWithKeys(false, true, {'A'});
    EXPECT_THAT(own.downs, ::testing::IsEmpty());
    EXPECT_THAT(own.presses, ::testing::IsEmpty());
    EXPECT_EQ(own.destroyed, 1);
}

TEST_F(Loop, TypedKeysReachOnKeyPressExceptOnesThatOnKeyDownSwallowed) {
    Seen seen;
    KeyForm* form = NewKeyForm(seen, true);
    form->Show();
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == Window(*form); }))
        << "the form never came forward";
    // Keyboard input, which the loop translates into characters.
    std::vector<INPUT> input;
    for (WORD key : {WORD('A'), WORD('Z'), WORD('Q')})
        for (DWORD up : {DWORD(0), DWORD(KEYEVENTF_KEYUP)}) {
            INPUT i{};
            i.type = INPUT_KEYBOARD;
            i.ki.wVk = key;
            i.ki.dwFlags = up;
            input.push_back(i);
        }
    ASSERT_EQ(SendInput(UINT(input.size()), input.data(), sizeof(INPUT)), input.size());
    Application->Run();
    EXPECT_EQ(seen.downs, (std::vector<Word>{'A', 'Z', 'Q'}));
    EXPECT_EQ(seen.presses, (std::vector<char>{'a', 'q'})) << "the q closes the form";
}

TEST_F(Loop, CloseHidesASecondFormAndOnlyTheMainFormsCloseEndsTheLoop) {
    TForm* main = nullptr;
    TForm* second = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(second);
    second->Show();
    second->Close();
    EXPECT_FALSE(IsWindowVisible(Window(*second)));
    EXPECT_FALSE(main->CloseRequested());
    PostMessageA(Window(*main), WM_CLOSE, 0, 0);
    Application->Run();
    EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
