// SPDX-License-Identifier: MIT
// The form layer's behaviour that the window relies on, on a real X server.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Scroll.H>
#include <FL/Fl_Window.H>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "FltkEvents.h"
#include "FltkGlue.h"
#include "Forms.h"
#include "ScrollBarChangeLog.h"
#include "TestWindow.h"
#include "Waits.h"

namespace {

using namespace forms;

// Fixture for the tests on a real X server. The suite's set-up runs before any fixture object
// exists, so the application and the window visual are ready when the form member is constructed.
// FormInput inherits it, so it runs again for that suite in the same process.
class Forms : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Application->Initialize();
        PrepareTestWindowVisual();
    }

    // Waits until the X server has exposed the window, then draws it, so the events a test sends
    // afterwards meet a window that is really up. Controls added before this call are part of that
    // first drawing.
    void ShowForm() {
        form.SetClientSize(400, 300);
        form.Show();
        fltk::Window(form)->wait_for_expose();
        Fl::flush();
    }

    // Coordinates count from the window's top left corner, not from the control under the pointer.
    // With no window given, the event goes to the fixture's form.
    void Mouse(int event, int x, int y, int button = FL_LEFT_MOUSE, Fl_Window* window = nullptr) {
        SendMouse(window ? window : fltk::Window(form), event, x, y, button);
    }
    void Key(int event, int key, const char* text) { SendKey(fltk::Window(form), event, key, text); }

    // Controls made with new on this form are never deleted by the tests. The form outlives a
    // test's local variables, and in FormInput also the log, because a derived class's members are
    // destroyed first. Handlers stay bound to those objects, so nothing may fire them while the
    // form is going away.
    TForm form;
};

// ---- scroll bars ----------------------------------------------------------

TEST_F(Forms, ScrollBarKeepsPositionInRangeAndReportsEveryChange) {
    auto* bar = new TScrollBar(&form);
    ChangeLog log;
    bar->OnChange = TNotifyEvent::Bind<&ChangeLog::Changed>(&log);

    EXPECT_EQ(bar->Min(), 0);
    EXPECT_EQ(bar->Max(), 100);
    bar->SetMin(-10);
    bar->SetMax(10);  // 0 stays inside: no change
    bar->SetPosition(8);
    bar->SetPosition(8);    // same position: no event
    bar->SetPosition(99);   // clamped to Max
    bar->SetPosition(-50);  // clamped to Min
    // Position -10 falls below the new minimum and becomes -5, which counts as a change and is the
    // fourth event. The next line sets the maximum to 5, leaves -5 inside and reports nothing.
    bar->SetMin(-5);        // drags the position along
    bar->SetMax(-7 + 12);
    EXPECT_EQ(log.positions, (std::vector<int>{8, 10, -10, -5}));
    EXPECT_EQ(log.sender, bar);

    // A maximum below the minimum of -5 is refused with an exception, and the bar keeps its old
    // range and position.
    EXPECT_THROW(bar->SetMax(-6), std::out_of_range);
    EXPECT_EQ(bar->Max(), 5);
    EXPECT_EQ(bar->Position(), -5);
}

TEST_F(Forms, ScrollBarMovesByArrowTrackAndThumbWithOnChangeEachTime) {
    auto* bar = new TScrollBar(&form);
    // The bar covers x from 10 to 131 and is 16 high. The clicks below take its arrows as 16 px
    // wide at each end, which leaves a track from 26 to 115; y 18 is its middle.
    bar->SetBounds(10, 10, 121, 16);
    bar->SetMin(-10);
    bar->SetMax(10);
    bar->SetPosition(-10);
    ChangeLog log;
    bar->OnChange = TNotifyEvent::Bind<&ChangeLog::Changed>(&log);
    ShowForm();

    const int y = 18;
    auto click = [&](int x) {
        Mouse(FL_PUSH, x, y);
        Mouse(FL_RELEASE, x, y);
    };
    click(10 + 121 - 4);  // right arrow: SmallChange
    EXPECT_EQ(bar->Position(), -9);
    // x is 112, just left of the right arrow. With the position near the minimum the thumb is far
    // to the left, so this hits bare track. LargeChange is still at its default here and moves by
    // 1.
    click(10 + 121 - 16 - 3);  // track right of the thumb: LargeChange
    EXPECT_EQ(bar->Position(), -8);
    click(10 + 3);  // left arrow
    EXPECT_EQ(bar->Position(), -9);

    bar->LargeChange = 5;
    click(10 + 121 - 16 - 3);
    EXPECT_EQ(bar->Position(), -4);

    // Drag the thumb from wherever it is to past the right end.
    int track = 121 - 2 * 16;
    // Estimates a point on the thumb. At position -4 the share is 6/20 of the 89 px track, which
    // gives int(21.36) = 21, so the press lands at 10 + 16 + 21 + 2 = 49.
    int thumbX = 10 + 16 + int((bar->Position() + 10) / 20.0 * track * 0.8) + 2;
    size_t before = log.positions.size();
    Mouse(FL_PUSH, thumbX, y);
    Mouse(FL_DRAG, thumbX + 40, y);
    Mouse(FL_DRAG, 10 + 121 + 50, y);
    Mouse(FL_RELEASE, 10 + 121 + 50, y);
    EXPECT_EQ(bar->Position(), 10);
    ASSERT_GT(log.positions.size(), before);
    // The four clicks must give exactly these values. How many positions the drag reports on its
    // way is left open, so just its last one is checked, which must be the maximum although the
    // pointer ended 50 px beyond the bar.
    EXPECT_EQ(std::vector<int>(log.positions.begin(), log.positions.begin() + 4),
              (std::vector<int>{-9, -8, -9, -4}));
    EXPECT_EQ(log.positions.back(), 10);
}

// ---- line lists and memos ----------------------------------------------------

TEST_F(Forms, MemoLinesCanBeReadAndReplacedAndTheMemoShowsThem) {
    auto* memo = new TMemo(&form);
    memo->Lines().Assign({"first", "", "third line"});
    memo->Lines().Put(1, "second");
    memo->Lines().Put(2, "3");
    memo->Lines().Add("fourth");

    EXPECT_EQ(memo->Lines().Count(), 4);
    EXPECT_EQ(memo->Lines().Get(1), "second");
    EXPECT_EQ(memo->Lines()[2], "3");
    // Valid indexes run from 0 to Count() - 1. With four lines, 4 is already out of range, for
    // reading as for replacing.
    EXPECT_THROW(memo->Lines().Get(4), std::out_of_range);
    EXPECT_THROW(memo->Lines().Put(-1, "x"), std::out_of_range);

    // Lines are joined by a line feed between them, with none after the last.
    EXPECT_EQ(memo->Text(), "first\nsecond\n3\nfourth");
    EXPECT_TRUE(memo->WordWrap());

    memo->Lines().Clear();
    EXPECT_EQ(memo->Lines().Count(), 0);
}

TEST_F(Forms, MemoFontGivesTheDesignLinePitch) {
    auto* memo = new TMemo(&form);
    memo->SetFont(TFont{"MS Sans Serif", -8, TFontStyle::Regular, clYellow});
    EXPECT_EQ(memo->LineHeight(), 13);
}

// ---- labels -----------------------------------------------------------------

TEST_F(Forms, LabelSizesItselfToItsText) {
    auto* label = new TLabel(&form);
    label->SetFont(TFont{"MS Sans Serif", -11, TFontStyle::Regular, clYellow});
    // The width of 3 is a placeholder that the caption's own width replaces. An empty caption
    // gives width 0 but keeps the height of a line, so the label does not collapse vertically.
    label->SetBounds(27, 3, 3, 13);
    label->SetCaption("");
    EXPECT_EQ(label->Width(), 0);
    EXPECT_EQ(label->Height(), 13);

    label->SetCaption("64.1");
    int shortWidth = label->Width();
    label->SetCaption("1234.5");
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(label->Width(), shortWidth);
    EXPECT_EQ(label->Caption(), "1234.5");
    EXPECT_EQ(label->Left(), 27);  // the position stays
    EXPECT_EQ(label->Top(), 3);
}

// ---- timers -------------------------------------------------------------------

struct TickCount : TObject {
    int ticks = 0;
    void Tick(TObject*) { ++ticks; }
};

TEST_F(Forms, TimerFiresWhileEnabledAtItsInterval) {
    auto* probe = new TTimer(&form);
    EXPECT_EQ(probe->Interval, 1000);
    EXPECT_TRUE(probe->Enabled());

    auto* fast = new TTimer(&form);
    auto* slow = new TTimer(&form);
    auto* off = new TTimer(&form);
    fast->Interval = 10;
    slow->Interval = 2000;
    off->Interval = 10;
    off->SetEnabled(false);
    // The timers belong to the form and outlive these counters while still bound to them, so the
    // event loop must not run again between the end of this test and the form's destruction.
    TickCount f, s, o;
    fast->OnTimer = TNotifyEvent::Bind<&TickCount::Tick>(&f);
    slow->OnTimer = TNotifyEvent::Bind<&TickCount::Tick>(&s);
    off->OnTimer = TNotifyEvent::Bind<&TickCount::Tick>(&o);

    // Five ticks take about 50 ms, far less than the slow timer's 2000 ms, so a tick counted there
    // would mean that its interval was ignored.
    LoopUntil([&] { return f.ticks >= 5; }, "five ticks of the 10 ms timer");
    EXPECT_EQ(s.ticks, 0);
    EXPECT_EQ(o.ticks, 0);
}

// ---- scroll boxes ------------------------------------------------------------

TEST_F(Forms, ScrollBoxScrollsByWholeLinesThreeANotchInsideItsContent) {
    auto* box = new TScrollBox(&form);
    box->SetBounds(0, 0, 200, 100);
    auto* memo = new TMemo(box);
    memo->SetBounds(0, 0, 180, 400);  // 300 px below the visible area
    ShowForm();
    auto* area = static_cast<Fl_Scroll*>(fltk::Widget(*box));
    // Sends one wheel event with the pointer inside the box and returns the offset it leaves. The
    // offset carries over between calls: with lines of 13 px and three lines a notch, 1 gives 39,
    // 2 more give 39 + 78 = 117, and -1 goes back to 78.
    auto wheel = [&](int notches) {
        Fl::e_dx = 0;
        Fl::e_dy = notches;
        Fl::e_x = Fl::e_x_root = 50;
        Fl::e_y = Fl::e_y_root = 50;
        Fl::handle(FL_MOUSEWHEEL, fltk::Window(form));
        Fl::flush();
        return area->yposition();
    };
    EXPECT_EQ(wheel(1), 39);
    EXPECT_EQ(wheel(2), 117);
    EXPECT_EQ(wheel(-1), 78);
    EXPECT_EQ(wheel(-9), 0);
    EXPECT_EQ(wheel(50), 299);  // the last whole line within the 300 px

    // The thumb dragged between lines lands on one.
    area->scrollbar.value(100);
    area->scrollbar.do_callback();
    EXPECT_EQ(area->yposition(), 91);
    area->scrollbar.value(500);
    area->scrollbar.do_callback();
    EXPECT_EQ(area->yposition(), 299);

    // A new line step realigns the current offset at once: 299 goes down to 290, although 300
    // would still be in range. A notch then moves 3 * 10 px.
    box->SetLineStep(10);
    EXPECT_EQ(area->yposition(), 290);
    EXPECT_EQ(wheel(-1), 260);
}

// ---- the form -------------------------------------------------------------------

struct InputLog : TObject {
    std::vector<std::string> events;
    // Writes button, shift state and position, the form the expected strings are compared with. A
    // left press at 250,100 reads "down 0 8 250,100"; right gives 1 and 16, middle 2 and 32. Up
    // and Move leave the shift state out.
    void Down(TObject*, TMouseButton b, TShiftState s, int x, int y) {
        events.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(x) +
                         "," + std::to_string(y));
    }
    void Up(TObject*, TMouseButton b, TShiftState, int x, int y) {
        events.push_back("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void Move(TObject*, TShiftState, int x, int y) {
        events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
    void KeyDown(TObject*, Word& k, TShiftState) { events.push_back("keydown " + std::to_string(k)); }
    void KeyUp(TObject*, Word& k, TShiftState) { events.push_back("keyup " + std::to_string(k)); }
    void KeyPress(TObject*, char& c) { events.push_back(std::string("press ") + c); }
};

class FormInput : public Forms {
protected:
    void SetUp() override {
        // The panel covers the form from x 200 to 400 and y 0 to 150, and the memo in it covers
        // 210 to 310 by 10 to 110 in form coordinates. The tests choose their points from these
        // areas, so moving a control means recomputing them.
        panel = new TPanel(&form);
        panel->SetBounds(200, 0, 200, 150);
        memo = new TMemo(panel);
        memo->SetBounds(10, 10, 100, 100);
        memo->Lines().Assign({"some text"});
        form.KeyPreview = true;
        form.OnMouseDown = TMouseEvent::Bind<&InputLog::Down>(&log);
        form.OnMouseUp = TMouseEvent::Bind<&InputLog::Up>(&log);
        form.OnMouseMove = TMouseMoveEvent::Bind<&InputLog::Move>(&log);
        form.OnKeyDown = TKeyEvent::Bind<&InputLog::KeyDown>(&log);
        form.OnKeyUp = TKeyEvent::Bind<&InputLog::KeyUp>(&log);
        form.OnKeyPress = TKeyPressEvent::Bind<&InputLog::KeyPress>(&log);
        ShowForm();
    }

    TPanel* panel = nullptr;
    TMemo* memo = nullptr;
    InputLog log;
};

TEST_F(FormInput, MouseOverAVisiblePanelNeverReachesTheForm) {
    for (auto [x, y] : {std::pair{250, 100}, {210, 5}}) {  // the memo, the panel's own background
        Mouse(FL_PUSH, x, y);
        Mouse(FL_DRAG, x + 5, y);
        Mouse(FL_RELEASE, x + 5, y);
        Mouse(FL_MOVE, x, y);
    }
    EXPECT_TRUE(log.events.empty());

    Mouse(FL_PUSH, 50, 60, FL_RIGHT_MOUSE);
    Mouse(FL_DRAG, 250, 70, FL_RIGHT_MOUSE);  // a drag keeps going to the form
    Mouse(FL_RELEASE, 250, 70, FL_RIGHT_MOUSE);
    Mouse(FL_MOVE, 20, 30);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"down 1 16 50,60", "move 250,70", "up 1 250,70", "move 20,30"}));

    panel->SetVisible(false);  // a hidden panel uncovers the form
    log.events.clear();
    Mouse(FL_PUSH, 250, 100);
    Mouse(FL_RELEASE, 250, 100);
    // Further events may follow the click, so the test asks for at least two and compares the
    // first two.
    ASSERT_GE(log.events.size(), 2u);
    EXPECT_EQ(log.events[0], "down 0 8 250,100");
    EXPECT_EQ(log.events[1], "up 0 250,100");
}

TEST_F(FormInput, SideButtonsAreNoPressOfAnyButtonOverTheFormOrAControl) {
    auto* bar = new TScrollBar(panel);
    bar->SetBounds(10, 120, 150, 16);
    ShowForm();
    for (int button : {8, 9}) {
        for (auto [x, y] : {std::pair{50, 60}, {200 + 150, 120 + 8}}) {  // the form, the bar's right arrow
            Mouse(FL_PUSH, x, y, button);
            Mouse(FL_DRAG, x + 30, y, button);
            Mouse(FL_RELEASE, x + 30, y, button);
        }
    }
    EXPECT_EQ(bar->Position(), 0);
    // Pointer moves may still be reported; rfind with start 0 returns 0 just when the entry begins
    // with "move", so a press or release in the log fails here.
    for (const std::string& e : log.events) EXPECT_EQ(e.rfind("move", 0), 0u) << e;

    log.events.clear();
    Mouse(FL_PUSH, 50, 60, FL_MIDDLE_MOUSE);
    Mouse(FL_RELEASE, 50, 60, FL_MIDDLE_MOUSE);
    EXPECT_EQ(log.events, (std::vector<std::string>{"down 2 32 50,60", "up 2 50,60"}));
}

TEST_F(FormInput, FocusLossOfTheWindowIsReportedOnce) {
    struct Count : TObject {
        int n = 0;
        void Lost(TObject*) { ++n; }
    } count;
    form.OnDeactivate = TNotifyEvent::Bind<&Count::Lost>(&count);
    Fl::handle(FL_FOCUS, fltk::Window(form));
    EXPECT_EQ(count.n, 0);
    Fl::handle(FL_UNFOCUS, fltk::Window(form));
    EXPECT_EQ(count.n, 1);
}

TEST_F(FormInput, KeysArePreviewedWhicheverControlHasTheFocus) {
    Mouse(FL_PUSH, 250, 30);  // into the memo, which takes the focus
    Mouse(FL_RELEASE, 250, 30);
    // Without the focus in the memo, the keys below would not show that the form sees them ahead
    // of a focused control.
    ASSERT_EQ(Fl::focus(), fltk::Widget(*memo));

    Key(FL_KEYDOWN, 'w', "w");
    Key(FL_KEYUP, 'w', "");
    Key(FL_KEYDOWN, FL_F + 2, "");
    // Key codes are virtual keys, so 'w' arrives as 87, the code of 'W', while the press carries
    // the typed text. F2 has no text and therefore gives a keydown of 113 and no press.
    EXPECT_EQ(log.events, (std::vector<std::string>{"keydown 87", "press w", "keyup 87", "keydown 113"}));
}

TEST_F(FormInput, EscapeDoesNotCloseTheWindowManagersCloseRequestDoes) {
    // FLTK's default is to close a window on Escape, so the form has to keep that from happening.
    Key(FL_KEYDOWN, FL_Escape, "\033");
    EXPECT_FALSE(form.CloseRequested());
    EXPECT_TRUE(fltk::Window(form)->shown());

    Fl::handle(FL_CLOSE, fltk::Window(form));
    EXPECT_TRUE(form.CloseRequested());
}

// Every widget deleted makes FLTK re-route focus and pointer through the
// windows it knows. While a form is destroyed, none of that may reach its
// handlers: their objects (the renderer, freed in OnDestroy) are gone.
TEST_F(Forms, DestroyingAShownFormWithFocusOrPointerInAPanelReachesNoHandler) {
    struct Case {
        const char* name;
        bool pressOnBar;  // else a click in the memo
        int pointerX, pointerY;
    };
    const Case cases[] = {
        {"memo focused, pointer over the panel", false, 250, 100},
        {"memo focused, pointer over the form", false, 50, 200},
        {"press held on a scroll bar", true, 260, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputLog log;  // outlives the form, unlike a renderer
        auto* doomed = new TForm();
        doomed->SetClientSize(400, 300);
        auto* panel = new TPanel(doomed);
        panel->SetBounds(200, 0, 200, 150);
        auto* box = new TScrollBox(panel);
        box->SetAlign(TAlign::Client);
        auto* memo = new TMemo(box);
        memo->SetBounds(0, 0, 150, 300);
        memo->Lines().Assign({"some text"});
        auto* bar = new TScrollBar(box);
        bar->SetBounds(50, 120, 121, 16);
        doomed->OnMouseDown = TMouseEvent::Bind<&InputLog::Down>(&log);
        doomed->OnMouseUp = TMouseEvent::Bind<&InputLog::Up>(&log);
        doomed->OnMouseMove = TMouseMoveEvent::Bind<&InputLog::Move>(&log);
        doomed->OnKeyDown = TKeyEvent::Bind<&InputLog::KeyDown>(&log);
        doomed->Show();
        fltk::Window(*doomed)->wait_for_expose();
        Fl::flush();
        Fl::handle(FL_FOCUS, fltk::Window(*doomed));  // as the X server's focus-in

        if (c.pressOnBar) {
            Mouse(FL_MOVE, c.pointerX, c.pointerY, FL_LEFT_MOUSE, fltk::Window(*doomed));
            Mouse(FL_PUSH, c.pointerX, c.pointerY, FL_LEFT_MOUSE, fltk::Window(*doomed));
            ASSERT_EQ(Fl::pushed(), fltk::Widget(*bar));
        } else {
            Mouse(FL_PUSH, 250, 30, FL_LEFT_MOUSE, fltk::Window(*doomed));
            Mouse(FL_RELEASE, 250, 30, FL_LEFT_MOUSE, fltk::Window(*doomed));
            ASSERT_EQ(Fl::focus(), fltk::Widget(*memo));
            Mouse(FL_MOVE, c.pointerX, c.pointerY, FL_LEFT_MOUSE, fltk::Window(*doomed));
        }
        // Drops what the preparation logged, so whatever is in the log afterwards was sent during
        // the destruction. The message below calls front() just when the check fails, and then the
        // log has an entry.
        log.events.clear();

        delete doomed;
        EXPECT_TRUE(log.events.empty()) << log.events.front();
        // FLTK keeps plain pointers to these widgets. One left set would point into the deleted
        // form and be used at the next event.
        EXPECT_EQ(Fl::focus(), nullptr);
        EXPECT_EQ(Fl::belowmouse(), nullptr);
        EXPECT_EQ(Fl::pushed(), nullptr);
    }
}

TEST(KeyCodes, FltkKeysMapToVirtualKeyCodes) {
    const std::pair<int, Word> table[] = {
        {'a', 'A'},         {'z', 'Z'},           {'0', '0'},       {' ', ' '},          {FL_F + 1, 0x70},
        {FL_F + 12, 0x7B},  {FL_Left, 0x25},      {FL_Down, 0x28},  {FL_KP + '0', 0x60}, {FL_KP + '9', 0x69},
        {FL_Shift_L, 0x10}, {FL_Control_R, 0x11}, {FL_Alt_L, 0x12}, {FL_Escape, 0x1B},   {',', 0xBC},
        {'/', 0xBF},        {0x12345, 0},
    };
    for (auto [key, vk] : table) EXPECT_EQ(fltk::VirtualKey(key), vk) << key;
    // The second argument marks a double click and adds ssDouble to the bits taken from FLTK's
    // state.
    EXPECT_EQ(fltk::ShiftState(FL_SHIFT | FL_CTRL | FL_BUTTON3, true), ssShift | ssCtrl | ssRight | ssDouble);
    EXPECT_EQ(ssShift, 1);
}

// ---- the application's error box ----------------------------------------------

struct FailingForm : TForm {
    FailingForm() { OnCreate = TNotifyEvent::Bind<&FailingForm::Create>(this); }
    void Create(TObject*) {
        Show();
        throw std::runtime_error("System Error.  Code: 5.\nAccess denied");
    }
};

// Collects the labels of the error box, each followed by a bar, so that the test can also tell
// where the message ends.
std::string boxText;

// Runs inside the error box's own loop: reads the box's message and closes it.
void CloseErrorBox(void*) {
    // The timeout can fire before the box is up. There is no modal window then, so it tries again
    // 10 ms later.
    Fl_Window* box = Fl::modal();
    if (!box) {
        Fl::repeat_timeout(0.01, CloseErrorBox);
        return;
    }
    for (int i = 0; i < box->children(); ++i)
        if (const char* l = box->child(i)->label()) boxText += std::string(l) + "|";
    box->hide();
}

TEST_F(Forms, AnExceptionInOnCreateIsShownInTheErrorBoxAndTheFormStays) {
    FailingForm* failing = nullptr;
    // Has to be queued first: CreateForm does not return until the box is closed, and the box's
    // own loop is what runs this callback.
    Fl::add_timeout(0.0, CloseErrorBox);
    Application->CreateForm(failing);
    EXPECT_NE(boxText.find("System Error.  Code: 5.\nAccess denied|"), std::string::npos) << boxText;
    ASSERT_EQ(Application->MainForm(), failing);
    EXPECT_TRUE(fltk::Window(*failing)->shown());

    failing->Close();
    Application->Run();  // returns at once and destroys the forms
    EXPECT_EQ(Application->MainForm(), nullptr);
}

// ---- the loop as a step ---------------------------------------------------------

struct StepForm : TForm {
    StepForm() { OnDestroy = TNotifyEvent::Bind<&StepForm::Destroy>(this); }
    void Destroy(TObject*) { destroyed = true; }
    // Static because the form no longer exists when the test reads it; the test resets it before
    // creating the form.
    static inline bool destroyed = false;
};

// What a host that owns the loop calls: each step handles what came, and the
// step after the main form's close ends the forms and says so, as every
// later one does.
TEST_F(Forms, HandleMessageStepsTheLoopUntilTheMainFormHasClosed) {
    StepForm* form = nullptr;
    StepForm::destroyed = false;
    Application->CreateForm(form);
    form->Show();
    // A wake-up, as the render thread's hand-overs come: the step that runs it returns.
    Fl::awake([](void* f) { static_cast<TForm*>(f)->Close(); }, form);
    // Counts the steps that returned true. At least one is expected, since the step that runs the
    // queued Close still reports that the loop goes on. After the loop the form pointer is
    // dangling and must not be used.
    int steps = 0;
    while (Application->HandleMessage()) ++steps;
    EXPECT_GT(steps, 0);
    EXPECT_TRUE(StepForm::destroyed);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_FALSE(Application->HandleMessage());
}

}  // namespace
