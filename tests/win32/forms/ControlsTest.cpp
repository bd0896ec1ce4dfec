// SPDX-License-Identifier: MIT
// The Win32 half's controls, read back through the Win32 API: child windows
// at their design places and stacking, the memo's text, the scroll bar's
// range and moves, the label's size and the scroll box's scrolling.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Forms.h"
#include "Pump.h"
#include "ScrollBarChangeLog.h"
#include "Win32Glue.h"

namespace {

using namespace forms;
using win32::Window;

// Each test gets its own fixture object, so it starts with a fresh form already on the screen. The
// tests drive the controls through the form layer and check the results on the real window
// handles, so a setter that only remembered its value would fail.
class Controls : public ::testing::Test {
protected:
    // Runs once before the first fixture is built. The form is a member and is constructed before
    // the constructor's body, so this is the place that comes early enough for the application.
    static void SetUpTestSuite() { Application->Initialize(); }

    // Showing a form leaves messages in the queue. They are pumped for 50 ms so that a test does
    // not meet them halfway through its own steps.
    Controls() {
        form.SetBounds(20, 20, 640, 480);
        form.Show();
        PumpFor(std::chrono::milliseconds(50));
    }

    // The window's rectangle comes in screen coordinates. Mapping it as two points turns both
    // corners into the parent's client coordinates, the ones that SetBounds takes, so the results
    // compare directly with the design numbers.
    RECT InParent(const TControl& control) {
        RECT r;
        GetWindowRect(Window(control), &r);
        MapWindowPoints(HWND_DESKTOP, GetParent(Window(control)), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // The children of `parent` from the bottom of the stack to the top.
    static std::vector<HWND> BottomToTop(HWND parent) {
        // GW_CHILD gives the topmost child, so the walk first jumps to the last sibling, the
        // bottom one, and then climbs with GW_HWNDPREV. A parent without children gives an empty
        // list.
        std::vector<HWND> order;
        HWND top = GetWindow(parent, GW_CHILD);
        for (HWND h = top ? GetWindow(top, GW_HWNDLAST) : nullptr; h; h = GetWindow(h, GW_HWNDPREV))
            order.push_back(h);
        return order;
    }

    static std::string WindowText(HWND window) {
        // The length leaves out the terminator but GetWindowTextA writes one, hence the extra
        // character. The resize to the number of characters copied cuts it off again.
        std::string text(size_t(GetWindowTextLengthA(window)) + 1, '\0');
        text.resize(size_t(GetWindowTextA(window, text.data(), int(text.size()))));
        return text;
    }

    TForm form;
};

// ---- panels ---------------------------------------------------------------

TEST_F(Controls, PanelsAreChildWindowsAtTheirPlacesEachOverTheOnesMadeBefore) {
    // The third and fourth panels overlap: x 420 to 428 and y 280 to 409 belong to both, so their
    // stacking order decides what is seen there.
    struct Design {
        int left, top, width, height;
    } designs[] = {{0, 0, 640, 41}, {0, 49, 113, 216}, {420, 49, 200, 360}, {0, 280, 428, 190}};
    std::vector<TPanel*> panels;
    for (const Design& d : designs) {
        panels.push_back(new TPanel(&form));
        panels.back()->SetBounds(d.left, d.top, d.width, d.height);
    }
    // Filled in the order of creation, which must also be the order from the bottom of the stack
    // to the top.
    std::vector<HWND> expected;
    for (size_t i = 0; i < panels.size(); ++i) {
        HWND h = Window(*panels[i]);
        expected.push_back(h);
        EXPECT_EQ(GetParent(h), Window(form));
        EXPECT_TRUE(GetWindowLongPtrA(h, GWL_STYLE) & WS_CHILD);
        RECT r = InParent(*panels[i]);
        EXPECT_EQ(r.left, designs[i].left) << i;
        EXPECT_EQ(r.top, designs[i].top) << i;
        EXPECT_EQ(r.right - r.left, designs[i].width) << i;
        EXPECT_EQ(r.bottom - r.top, designs[i].height) << i;
        EXPECT_EQ(panels[i]->Left(), designs[i].left);
        EXPECT_EQ(panels[i]->Height(), designs[i].height);
    }
    EXPECT_EQ(BottomToTop(Window(form)), expected);
    // With this style the form's own painting leaves out the areas its children cover.
    EXPECT_TRUE(GetWindowLongPtrA(Window(form), GWL_STYLE) & WS_CLIPCHILDREN);

    // Hidden and shown again, in any order, each keeps its place in the stack.
    panels[1]->SetVisible(false);
    panels[2]->SetVisible(false);
    EXPECT_FALSE(IsWindowVisible(Window(*panels[1])));
    EXPECT_FALSE(panels[2]->Visible());
    // Shown in the order 2, 1 on purpose. If showing a panel raised it, the stack would end as 0,
    // 3, 2, 1 instead of 0, 1, 2, 3.
    panels[2]->SetVisible(true);
    panels[1]->SetVisible(true);
    EXPECT_TRUE(IsWindowVisible(Window(*panels[1])));
    EXPECT_EQ(BottomToTop(Window(form)), expected);
}

TEST_F(Controls, AlignedPanelsFollowTheFormAndTheBorderOfTheirParent) {
    auto* top = new TPanel(&form);
    top->SetBounds(5, 5, 100, 41);
    // Aligning overrides the left, top and width given just before. The panel goes from 5, 5 and
    // 100 wide to 0, 0 and the full 640 of the form.
    top->SetAlign(TAlign::Top);
    auto* outer = new TPanel(&form);
    outer->SetBounds(0, 100, 200, 150);
    outer->SetBorderWidth(5);
    auto* client = new TScrollBox(outer);
    client->SetAlign(TAlign::Client);

    EXPECT_EQ(top->Left(), 0);
    EXPECT_EQ(top->Top(), 0);
    EXPECT_EQ(top->Width(), 640);
    RECT r = InParent(*client);
    EXPECT_EQ(r.left, 6);  // the bevel and the border
    EXPECT_EQ(r.top, 6);
    // The inset of 6 (a bevel of 1 and a border of 5) counts on both sides: 200 - 12 = 188 here
    // and 150 - 12 = 138 for the height.
    EXPECT_EQ(r.right - r.left, 188);
    EXPECT_EQ(r.bottom - r.top, 138);

    // The aligned panel must follow a later change of the form's size without another call to
    // SetAlign.
    form.SetClientSize(800, 480);
    EXPECT_EQ(top->Width(), 800);
}

TEST_F(Controls, PanelPaintsItsColourBevelAndCaptionIntoABitmapAndTheCaptionIsItsText) {
    auto* panel = new TPanel(&form);
    panel->SetBounds(10, 10, 120, 40);
    panel->SetColor(clBlack);
    panel->SetFont(TFont{"Arial", -19, TFontStyle::Bold, clYellow});
    // The trailing blank is part of the caption and has to survive in the window's text.
    panel->SetCaption("Kal ");
    EXPECT_EQ(WindowText(Window(*panel)), "Kal ");
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made compatible with the screen and not with the memory context: a new memory context holds
    // a monochrome bitmap, and a bitmap made to match it would have no colours to check.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 120, 40);
    SelectObject(dc, bitmap);
    // The panel draws itself into the bitmap, so windows lying over it on the screen do not change
    // the pixels.
    ASSERT_TRUE(PrintWindow(Window(*panel), dc, 0));
    EXPECT_EQ(GetPixel(dc, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));  // the raised edge
    EXPECT_EQ(GetPixel(dc, 119, 39), GetSysColor(COLOR_BTNSHADOW));  // its shadow
    EXPECT_EQ(GetPixel(dc, 5, 20), RGB(0, 0, 0));
    // Only pixels of pure yellow count. Smoothed glyph edges are blends with the black and are
    // missed, so the check asks for a modest number and not an exact one.
    int yellow = 0;
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 40; ++y) yellow += GetPixel(dc, x, y) == RGB(255, 255, 0);
    EXPECT_GT(yellow, 20) << "no caption drawn";
    // The context goes first because a bitmap cannot be deleted while it is selected into one. The
    // screen's context came from GetDC and is released, not deleted.
    DeleteDC(dc);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
}

// ---- memos ----------------------------------------------------------------

std::string EditLine(HWND edit, int line) {
    // EM_GETLINE reads the buffer's capacity from its first word, here 255, so a longer line is
    // cut there.
    char buffer[256] = {};
    *reinterpret_cast<WORD*>(buffer) = sizeof buffer - 1;
    LRESULT length = SendMessageA(edit, EM_GETLINE, WPARAM(line), reinterpret_cast<LPARAM>(buffer));
    // The control writes no terminator, so the returned length has to bound the string. For an
    // empty line it is 0 while the buffer still holds the capacity word, which must not be taken
    // for text.
    return std::string(buffer, size_t(length));
}

TEST_F(Controls, MemoLinesAreTheEditControlsTextAndAReplacedLineIsReplacedInPlace) {
    auto* memo = new TMemo(&form);
    memo->SetBounds(0, 0, 300, 200);
    // Without wrapping, each line of the list is one line of the control, so EditLine can use the
    // same indexes as Lines().
    memo->SetWordWrap(false);
    memo->Lines().Assign({"glLightfv(GL_LIGHT0,", "  GL_AMBIENT, a);", "", "end"});
    HWND edit = Window(*memo);
    char cls[16] = {};
    GetClassNameA(edit, cls, sizeof cls);
    EXPECT_STREQ(cls, "Edit");
    EXPECT_TRUE(GetWindowLongPtrA(edit, GWL_STYLE) & ES_READONLY);
    EXPECT_TRUE(GetWindowLongPtrA(edit, GWL_STYLE) & ES_MULTILINE);
    // The control separates lines with a carriage return and a line feed, while the memo's Text()
    // gives a bare line feed. Neither adds a break after the last line.
    EXPECT_EQ(WindowText(edit), "glLightfv(GL_LIGHT0,\r\n  GL_AMBIENT, a);\r\n\r\nend");
    EXPECT_EQ(memo->Text(), "glLightfv(GL_LIGHT0,\n  GL_AMBIENT, a);\n\nend");

    memo->Lines().Put(1, "  GL_DIFFUSE, d);");
    memo->Lines().Put(2, "x");
    EXPECT_EQ(EditLine(edit, 0), "glLightfv(GL_LIGHT0,");
    EXPECT_EQ(EditLine(edit, 1), "  GL_DIFFUSE, d);");
    EXPECT_EQ(EditLine(edit, 2), "x");
    EXPECT_EQ(EditLine(edit, 3), "end");
    EXPECT_EQ(memo->Lines()[1], "  GL_DIFFUSE, d);");

    memo->Lines().Clear();
    EXPECT_EQ(WindowText(edit), "");
}

TEST_F(Controls, MemoLinesPastItsEdgesAreReplacedAndTheTextStaysWhereItWas) {
    for (bool wrap : {true, false}) {
        auto* memo = new TMemo(&form);
        memo->SetBounds(0, 0, 200, 100);
        memo->SetWordWrap(wrap);
        memo->Lines().Assign(std::vector<std::string>(1000, std::string(40, 'x')));
        HWND edit = Window(*memo);
        LRESULT origin = SendMessageA(edit, EM_POSFROMCHAR, 0, 0);
        // An edit control with the focus tends to scroll its caret into view when text is
        // replaced, so this is the case in which a replacement far below could move the text.
        SetFocus(edit);  // as after a click to select text, which scrolls to the caret
        // Both lines lie far below the visible part, and the last one goes first, so the second
        // replacement works on a text whose end has already changed.
        memo->Lines().Put(999, "end");
        memo->Lines().Put(998, std::string(100, 'y'));  // wider than the memo
        EXPECT_EQ(memo->Lines()[999], "end");
        // The first 998 lines hold 40 characters and a two-character break each, then come the 100
        // y's with their break and the 3 letters of "end": 41916 + 105 = 42021.
        EXPECT_EQ(GetWindowTextLengthA(edit), 998 * 42 + 100 + 2 + 3) << "wrap " << wrap;
        EXPECT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << "wrap " << wrap;
        // The first visible line shows only vertical scrolling. The place of character 0 also
        // reveals a sideways shift, which the line of 100 characters could cause without wrapping.
        EXPECT_EQ(SendMessageA(edit, EM_POSFROMCHAR, 0, 0), origin) << "wrap " << wrap;
        if (!wrap) {
            EXPECT_EQ(EditLine(edit, 999), "end");
        }
        delete memo;
    }
}

// A drag that selects past the memo's edges selects what is in view and does
// not scroll the text: the edit control's own scroll could hang under Wine.
TEST_F(Controls, MemoDragPastItsEdgesSelectsWithoutScrolling) {
    for (bool wrap : {true, false}) {
        auto* memo = new TMemo(&form);
        memo->SetBounds(0, 0, 100, 60);
        memo->SetWordWrap(wrap);
        memo->Lines().Assign(std::vector<std::string>(20, std::string(40, 'x')));
        HWND edit = Window(*memo);
        LRESULT origin = SendMessageA(edit, EM_POSFROMCHAR, 0, 0);
        SendMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        // The point lies outside the memo of 100 x 60 in both directions. The messages go straight
        // to the control, and the real pointer does not move.
        SendMessageA(edit, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 90));
        PumpFor(std::chrono::milliseconds(400));  // the control's selection timer ticks
        DWORD start = 0, end = 0;
        // EM_GETSEL writes through these two pointers. The selection is read before the button is
        // released, while the drag is still going on.
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        SendMessageA(edit, WM_LBUTTONUP, 0, MAKELPARAM(150, 90));
        EXPECT_GT(end, start) << "wrap " << wrap;
        EXPECT_EQ(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << "wrap " << wrap;
        EXPECT_EQ(SendMessageA(edit, EM_POSFROMCHAR, 0, 0), origin) << "wrap " << wrap;
        delete memo;
    }
}

TEST_F(Controls, MemoWrapsOnlyWithWordWrapAndKeepsItsPlaceWhenItChanges) {
    // The panels are made before and after the memo so that it has a neighbour on each side in the
    // stack, and a change of its place in either direction shows.
    auto* under = new TPanel(&form);
    auto* memo = new TMemo(&form);
    auto* over = new TPanel(&form);
    memo->SetBounds(10, 20, 80, 100);
    const std::string line = "a line far too long to fit into eighty pixels";
    memo->Lines().Assign({line});
    // SetWordWrap has not been called yet, so this also checks that a new memo wraps.
    EXPECT_GT(SendMessageA(Window(*memo), EM_GETLINECOUNT, 0, 0), 1);

    memo->SetWordWrap(false);
    // The handle is fetched again after the change. An edit control's wrapping is fixed by the
    // styles it is created with, so the memo may now stand on a new window, and a handle kept from
    // before could be dead.
    HWND edit = Window(*memo);
    EXPECT_EQ(SendMessageA(edit, EM_GETLINECOUNT, 0, 0), 1);
    // The breaks that wrapping showed were only layout and must not have entered the text.
    EXPECT_EQ(WindowText(edit), line);
    RECT r = InParent(*memo);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right - r.left, 80);
    EXPECT_EQ(BottomToTop(Window(form)), (std::vector<HWND>{Window(*under), edit, Window(*over)}));
}

TEST_F(Controls, MemoLineHeightIsTheFontsCellHeightAndTheDialogFaceKeepsItsPitchAndWidths) {
    auto* memo = new TMemo(&form);
    memo->SetFont(TFont{"MS Sans Serif", -8, TFontStyle::Regular, clYellow});
    // Measures the font the control really uses, asked from its window, since the font mapper may
    // pick another face than the one requested.
    win32::FontMetrics got =
        win32::Measure(reinterpret_cast<HFONT>(SendMessageA(Window(*memo), WM_GETFONT, 0, 0)));
    EXPECT_EQ(memo->LineHeight(), got.height);
    // The face's smallest size has a 13-pixel line, whatever face comes.
    EXPECT_EQ(got.height, 13) << got.face;
    if (got.face == "MS Sans Serif") {
        EXPECT_EQ(got.average, 5);
        return;
    }
    // A stand-in is a twin of the Linux half's face, drawn at its widths at
    // 10 pixels as near as whole pixels of em allow.
    EXPECT_THAT(got.face, testing::AnyOf("Liberation Sans", "Arial", "Nimbus Sans"));
    // A negative height asks for an em of 10 pixels. A positive one would set the height of the
    // whole cell and give smaller glyphs.
    HFONT tenPixels =
        CreateFontA(-10, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Liberation Sans");
    win32::FontMetrics want = win32::Measure(tenPixels);
    DeleteObject(tenPixels);
    // Whole-pixel sizes cannot match the widths exactly, so a difference of a tenth is accepted.
    EXPECT_NEAR(got.extent, want.extent, want.extent / 10) << got.face;
}

// ---- scroll bars ----------------------------------------------------------

SCROLLINFO BarInfo(HWND bar) {
    // GetScrollInfo fails unless the size is filled in. SB_CTL says that the handle is itself a
    // scroll bar and not a window that has one at its edge.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(bar, SB_CTL, &info);
    return info;
}

TEST_F(Controls, ScrollBarRangeAndPositionAreTheControlsAndStayInRange) {
    auto* bar = new TScrollBar(&form);
    ChangeLog log;
    // Bound before the first setter, so changes caused by SetMin and SetMax would be logged too.
    bar->OnChange = TNotifyEvent::Bind<&ChangeLog::Changed>(&log);
    bar->SetMin(-10);
    bar->SetMax(10);
    bar->SetPosition(4);
    SCROLLINFO info = BarInfo(Window(*bar));
    EXPECT_EQ(info.nMin, -10);
    EXPECT_EQ(info.nMax, 10);
    EXPECT_EQ(info.nPos, 4);
    EXPECT_FALSE(GetWindowLongPtrA(Window(*bar), GWL_STYLE) & SBS_VERT);

    // A position out of range is not refused but brought to the nearest end, here 10.
    bar->SetPosition(99);
    EXPECT_EQ(bar->Position(), 10);
    bar->SetMax(5);  // drags the position along
    EXPECT_EQ(bar->Position(), 5);
    // A minimum of 6 would pass the maximum of 5. The call throws, and the lines after it check
    // that the old minimum and the position are untouched.
    EXPECT_THROW(bar->SetMin(6), std::out_of_range);
    EXPECT_EQ(bar->Min(), -10);
    EXPECT_EQ(BarInfo(Window(*bar)).nPos, 5);
    bar->SetPosition(5);  // no change, no event
    // SetMin and SetMax at the start left the position alone and logged nothing. The 10 is the
    // limited 99, and the 5 comes from SetMax and not from a call to SetPosition.
    EXPECT_EQ(log.positions, (std::vector<int>{4, 10, 5}));
    EXPECT_EQ(log.sender, bar);
}

TEST_F(Controls, ScrollBarMessagesMoveItBySmallAndLargeChangeAndToTheThumb) {
    // The bar's parent is a scroll box, which gets the bar's messages and must pass them on by the
    // handle they carry, not take them as its own scrolling.
    auto* box = new TScrollBox(&form);
    box->SetBounds(0, 0, 300, 100);
    auto* bar = new TScrollBar(box);
    bar->SetMin(-20);
    bar->SetMax(20);
    bar->SmallChange = 2;
    bar->LargeChange = 5;
    ChangeLog log;
    bar->OnChange = TNotifyEvent::Bind<&ChangeLog::Changed>(&log);
    // The cases build on each other from position 0: two small steps give 2 and 4, a page to the
    // left gives 4 - 5 = -1, and steps beyond either end stay at 20 or -20. The thumb at -7
    // travels as the word 65529 and must be read back as signed.
    struct Case {
        WORD code;
        short thumb;
        int position;
    } cases[] = {
        {SB_LINERIGHT, 0, 2},    {SB_LINERIGHT, 0, 4},     {SB_PAGELEFT, 0, -1}, {SB_THUMBTRACK, 13, 13},
        {SB_THUMBTRACK, -7, -7}, {SB_THUMBPOSITION, 3, 3}, {SB_RIGHT, 0, 20},    {SB_LINERIGHT, 0, 20},
        {SB_LEFT, 0, -20},       {SB_LINELEFT, 0, -20},
    };
    std::vector<int> expected;
    for (const Case& c : cases) {
        // Sent to the parent as the control sends it.
        PostMessageA(Window(*box), WM_HSCROLL, MAKEWPARAM(c.code, WORD(c.thumb)),
                     reinterpret_cast<LPARAM>(Window(*bar)));
        // The message was posted, so it takes effect only once the queue is pumped.
        PumpFor(std::chrono::milliseconds(0));
        EXPECT_EQ(bar->Position(), c.position) << "code " << c.code;
        EXPECT_EQ(BarInfo(Window(*bar)).nPos, c.position);
        // A step at the end of the range moves nothing and must raise no event, so a repeated
        // position enters the list once. The ten cases make eight events.
        if (expected.empty() || expected.back() != c.position) expected.push_back(c.position);
    }
    EXPECT_EQ(log.positions, expected);
}

// ---- labels ---------------------------------------------------------------

TEST_F(Controls, LabelSizesItselfToItsTextInItsFont) {
    auto* panel = new TPanel(&form);
    auto* label = new TLabel(panel);
    // The width of 3 is deliberately wrong for the text. The label has to replace it and keep its
    // left edge at 27.
    label->SetBounds(27, 3, 3, 13);
    TFont font{"MS Sans Serif", -11, TFontStyle::Regular, clYellow};
    label->SetFont(font);
    label->SetCaption("FPS: 60");

    HDC dc = GetDC(nullptr);
    // The expected size is measured with the label's font selected. With the context's default
    // font the numbers would not match.
    SelectObject(dc, win32::Font(font));
    SIZE extent{};
    GetTextExtentPoint32A(dc, "FPS: 60", 7, &extent);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(label->Width(), extent.cx);
    EXPECT_EQ(label->Height(), metrics.tmHeight);
    EXPECT_EQ(label->Left(), 27);
    EXPECT_EQ(WindowText(Window(*label)), "FPS: 60");

    label->SetCaption("");
    EXPECT_EQ(label->Width(), 0);
    // An empty caption takes away the width but keeps the height of one line.
    EXPECT_EQ(label->Height(), metrics.tmHeight);
}

// ---- scroll boxes ---------------------------------------------------------

TEST_F(Controls, ScrollBoxScrollsByWholeLinesThreeANotchInsideItsContent) {
    auto* box = new TScrollBox(&form);
    box->SetBounds(100, 50, 200, 130);
    auto* memo = new TMemo(box);
    memo->SetBounds(0, 0, 180, 500);
    box->SetLineStep(13);
    HWND h = Window(*box);
    // Scrolling down moves the memo up inside the box, so its negated top is the distance
    // scrolled.
    auto scrolled = [&] { return -win32::PositionInParent(Window(*memo)).y; };
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(h, SB_VERT, &info);
    // The bar's maximum is inclusive, so 500 pixels of content run from 0 to 499.
    EXPECT_EQ(info.nMax, 499);
    EXPECT_EQ(int(info.nPage), 130);

    // The wheel over the memo, wherever the focus is.
    SetFocus(Window(form));
    RECT r;
    GetWindowRect(Window(*memo), &r);
    // Wheel messages carry screen coordinates. The point is taken once, before any scrolling, and
    // stays over the memo throughout: even scrolled by 364, 136 of its 500 pixels remain below the
    // box's top edge.
    LPARAM over = MAKELPARAM(r.left + 20, r.top + 20);
    // Sent to the form, which has the focus, so the form has to find the box under the pointer. A
    // negative turn scrolls down, three lines of 13 pixels for a notch.
    SendMessageA(Window(form), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), over);
    EXPECT_EQ(scrolled(), 39);
    EXPECT_EQ(memo->Top(), 0);  // in the content's own coordinates
    // Half a notch moves nothing yet but is remembered, and the second half completes the notch:
    // 39 + 39 = 78.
    SendMessageA(Window(form), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA / 2)), over);
    EXPECT_EQ(scrolled(), 39) << "half a notch";
    SendMessageA(Window(form), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA / 2)), over);
    EXPECT_EQ(scrolled(), 78);
    SendMessageA(h, WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
    EXPECT_EQ(scrolled(), 65);
    // A thumb position is rounded down to a whole line: 100 holds seven lines of 13, which is 91.
    // The nearest line would have been 104.
    SendMessageA(h, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 100), 0);
    EXPECT_EQ(scrolled(), 91);
    // The content can move by at most 500 - 130 = 370 pixels. That holds 28 whole lines, 364
    // pixels, and a 29th would reach 377.
    SendMessageA(h, WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    EXPECT_EQ(scrolled(), 364);  // the last whole line above 500 - 130
    GetScrollInfo(h, SB_VERT, &info);
    EXPECT_EQ(info.nPos, 364);
    // Ten notches ask for 390 pixels, more than the 364 there are, and the scrolling stops at the
    // top.
    SendMessageA(Window(form), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(10 * WHEEL_DELTA)), over);
    EXPECT_EQ(scrolled(), 0);

    // Content that fits: no scrolling, and no bar.
    memo->SetHeight(100);
    // The content of 100 pixels is now lower than the box of 130. The message is sent all the
    // same, to show that the box itself refuses to scroll and does not rely on the bar being gone.
    SendMessageA(h, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_FALSE(GetWindowLongPtrA(h, GWL_STYLE) & WS_VSCROLL);
}

}  // namespace
