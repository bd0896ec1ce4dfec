// SPDX-License-Identifier: MIT
// The main window on the test's X server with a real renderer: layout
// after creation, the readout, and where mouse and keys go.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>

#include <cstring>
#include <regex>

#include "FltkEvents.h"
#include "FltkGlue.h"
#include "FormTexts.h"
#include "Forms.h"
#include "MainWindow.h"
#include "MyRenderer.h"
#include "RenderForm.h"
#include "Waits.h"

// Last: it brings in Xlib, whose macros clash with the form layer's names.
#include <FL/fl_draw.H>

namespace {

// Runs the created main window with a live renderer and checks its layout, its frame rate readout
// and the routing of input. The base fixture builds the form; SetUp then draws what is pending and
// reads the bounds of screen 0, from which the expected places are worked out. Input tests send
// FLTK events to the form's window and read the outcome in the renderer's Keys, ButtonDown,
// DownPos and DragDelta, so each press needs its release before the next check.
class RenderFormTest : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        Fl::flush();
        Fl::screen_xywh(sx, sy, sw, sh, 0);
        // The base SetUp catches a creation failure, so a null renderer is the sign of it here. A
        // fatal failure in SetUp skips the test body, which uses Renderer unchecked, but TearDown
        // still runs.
        ASSERT_NE(form->Renderer, nullptr) << creationError;
    }

    void Mouse(int event, int x, int y) { SendMouse(forms::fltk::Window(*form), event, x, y); }
    void Key(int event, int key, const char* text) { SendKey(forms::fltk::Window(*form), event, key, text); }

    int sx = 0, sy = 0, sw = 0, sh = 0;
};

TEST_F(RenderFormTest, CoversTheScreenWithThePanelsFlushToTheirEdges) {
    EXPECT_EQ(forms::fltk::Window(*form)->x_root(), sx);
    EXPECT_EQ(forms::fltk::Window(*form)->y_root(), sy);
    EXPECT_EQ(form->Width(), sw);
    EXPECT_EQ(form->Height(), sh);
    EXPECT_EQ(form->ClientWidth(), sw);
    EXPECT_EQ(form->ClientHeight(), sh);
    EXPECT_EQ(form->Renderer->ViewWidth, sw);
    EXPECT_EQ(form->Renderer->ViewHeight, sh);
    EXPECT_STREQ(forms::fltk::Window(*form)->label(), "Kalvimo - Dunrel");

    // Places count from the control that holds the box, not from the screen: ScrollBox1 at 6 with
    // width 341 leaves 6 of the 353 wide pSrc on its right.
    struct Box {
        forms::TControl* c;
        int l, t, w, h;
    };
    const Box boxes[] = {
        {form->pCaption, 0, 0, sw, 41},
        {form->pHelp, 0, 49, 113, 216},
        {form->pFPS, sw - 57, sh - 20, 57, 20},
        {form->pSrc, sw - 353, 49, 353, 360},
        {form->pManual, 0, sh - 321, 428, 321},
        {form->ScrollBox1, 6, 6, 341, 348},
        {form->mSRC, 0, 0, 325, 800},
        {form->ScrollBox2, 9, 9, 410, 303},
        {form->Memo3, 0, 0, 390, 500},
        {form->Memo1, 8, 8, 97, 201},
        {form->Label1, 3, 3, form->Label1->Width(), 13},
    };
    for (const Box& b : boxes) {
        // The pointer difference is the row's index in the table, printed when a check fails.
        EXPECT_EQ(b.c->Left(), b.l) << &b - boxes;
        EXPECT_EQ(b.c->Top(), b.t) << &b - boxes;
        EXPECT_EQ(b.c->Width(), b.w) << &b - boxes;
        EXPECT_EQ(b.c->Height(), b.h) << &b - boxes;
        EXPECT_TRUE(b.c->Visible());
    }
    EXPECT_EQ(form->Memo1->Lines().Count(), 15);
    EXPECT_EQ(form->Memo3->Lines().Count(), 36);
    EXPECT_FALSE(form->Memo3->WordWrap());
    EXPECT_EQ(form->pCaption->Caption(), "Kalvimo - Dunrel ");
    EXPECT_EQ(form->Label1->Caption(), "FPS:");
    EXPECT_EQ(forms::FormatSettings.DecimalSeparator, '.');
}

TEST_F(RenderFormTest, TheReadoutTimerWritesTheFrameRate) {
    EXPECT_EQ(form->Timer1->Interval, 1000);
    EXPECT_EQ(form->lFPS->Caption(), "");
    LoopUntil([&] { return !form->lFPS->Caption().empty(); }, "the readout to show a rate");
    // Accepts one to three digits with one decimal, such as 60.0, or an exponent form such as
    // 1.25E+3; regex_match needs the whole caption to fit.
    EXPECT_TRUE(std::regex_match(form->lFPS->Caption(), std::regex(R"(\d{1,3}\.\d|\d\.\d\dE\+\d+)")))
        << form->lFPS->Caption();
    EXPECT_GT(form->lFPS->Width(), 0);
}

// The yellow ink in each column of the readout panel, as drawn on screen.
std::vector<int> InkColumns(forms::TPanel* panel) {
    auto* window = static_cast<Fl_Window*>(forms::fltk::Widget(*panel));
    // The window has to be on screen, drawn and current before fl_read_image, which reads from the
    // current window.
    window->wait_for_expose();
    Fl::flush();
    window->make_current();
    std::vector<unsigned char> rgb(panel->Width() * panel->Height() * 3);
    fl_read_image(rgb.data(), 0, 0, panel->Width(), panel->Height());
    std::vector<int> ink(panel->Width(), 0);
    for (int y = 1; y < panel->Height() - 1; ++y)  // inside the bevel
        for (int x = 1; x < panel->Width() - 1; ++x) {
            const unsigned char* p = &rgb[(y * panel->Width() + x) * 3];
            // Yellow is strong red and green with little blue, so the weaker of the two is the
            // ink's strength: (255, 255, 0) counts 255, while a grey of (192, 192, 192) is left
            // out by its blue.
            if (p[2] < 100) ink[x] = std::max<int>(ink[x], std::min(p[0], p[1]));
        }
    return ink;
}

TEST_F(RenderFormTest, TheReadoutIsDrawnAtItsDesignPlacesInsideItsPanel) {
    for (const char* rate : {"999.9", "121.0"}) {
        SCOPED_TRACE(rate);
        form->lFPS->SetCaption(rate);
        forms::fltk::Widget(*form->pFPS)->redraw();
        Fl::flush();
        std::vector<int> ink = InkColumns(form->pFPS);
        // With no ink at all this is the panel's width, 57, which fails the check as well.
        auto first = std::find_if(ink.begin(), ink.end(), [](int v) { return v > 64; }) - ink.begin();
        EXPECT_NEAR(first, 3, 1) << "the first ink column of \"FPS:\"";
        // The colon is the last ink before the readout, and drawn in full.
        int colon = 0;
        // Ends at the last inked column left of the readout. If there is none, colon stays 0, a
        // bevel column whose ink is 0, and the next check fails.
        for (int x = 3; x < form->lFPS->Left(); ++x) colon = ink[x] > 64 ? x : colon;
        EXPECT_GT(ink[colon], 200) << "the colon at x = " << colon;
        EXPECT_GE(colon, form->lFPS->Left() - 5);
        // All of the readout's ink lies inside the bevel, none at the edge.
        int last = 0;
        for (int x = 0; x < int(ink.size()); ++x) last = ink[x] > 64 ? x : last;
        EXPECT_LT(last, form->pFPS->Width() - 1);
        EXPECT_LE(form->lFPS->Left() + form->lFPS->Width(), form->pFPS->Width() - 1);
    }
}

TEST_F(RenderFormTest, MouseOverAPanelMissesTheRendererOverThePictureItHits) {
    CmyRenderer& r = *form->Renderer;
    const int overHelp[] = {50, 100}, overCaption[] = {sw / 2, 20};
    for (const int* p : {overHelp, overCaption}) {
        Mouse(FL_PUSH, p[0], p[1]);
        EXPECT_FALSE(r.ButtonDown[CGLR::kLeft]);
        Mouse(FL_RELEASE, p[0], p[1]);
    }
    // The centre lies clear of the panels, which sit along the screen's edges.
    const int x = sw / 2, y = sh / 2;  // the uncovered picture
    Mouse(FL_PUSH, x, y);
    EXPECT_TRUE(r.ButtonDown[CGLR::kLeft]);
    EXPECT_EQ(r.DownPos[CGLR::kLeft].x, x);
    EXPECT_EQ(r.DownPos[CGLR::kLeft].y, y);
    Mouse(FL_RELEASE, x + 3, y);
    EXPECT_FALSE(r.ButtonDown[CGLR::kLeft]);
    // The movement outlasts the release: (x + 3) - x = 3 is still held once the button is up.
    EXPECT_EQ(r.DragDelta[CGLR::kLeft].x, 3);

    form->pHelp->SetVisible(false);  // a hidden panel uncovers the picture
    Mouse(FL_PUSH, overHelp[0], overHelp[1]);
    EXPECT_TRUE(r.ButtonDown[CGLR::kLeft]);
    Mouse(FL_RELEASE, overHelp[0], overHelp[1]);
}

TEST_F(RenderFormTest, KeysReachTheRendererWhicheverControlHasTheFocusAndEscapeDoesNotClose) {
    CmyRenderer& r = *form->Renderer;
    // A text control has the focus and could take the letter as typing; the renderer must get it
    // all the same, under its capital.
    Fl::focus(forms::fltk::Widget(*form->mSRC));
    Key(FL_KEYDOWN, 'w', "w");
    EXPECT_TRUE(r.Keys['W']);
    // The release carries no text, so it has to be matched by key code.
    Key(FL_KEYUP, 'w', "");
    EXPECT_FALSE(r.Keys['W']);

    Fl::focus(forms::fltk::Widget(*form->sDIM));
    Key(FL_KEYDOWN, 'h', "h");  // the renderer's command toggles the key summary
    EXPECT_FALSE(form->pHelp->Visible());
    Key(FL_KEYUP, 'h', "");

    // FLTK closes a window on an Escape that nothing handles, so the form has to take the key.
    Key(FL_KEYDOWN, FL_Escape, "\033");
    EXPECT_FALSE(form->CloseRequested());
    EXPECT_TRUE(forms::fltk::Window(*form)->shown());
}

TEST_F(RenderFormTest, FocusLossReleasesEveryHeldKeyAndButton) {
    CmyRenderer& r = *form->Renderer;
    const int x = sw / 2, y = sh / 2;  // over the picture
    Key(FL_KEYDOWN, 'w', "w");
    Key(FL_KEYDOWN, 'a', "a");
    SendMouse(forms::fltk::Window(*form), FL_PUSH, x, y, FL_RIGHT_MOUSE);
    SendMouse(forms::fltk::Window(*form), FL_PUSH, x, y,
              FL_LEFT_MOUSE);  // with the right held: the middle slot
    // Leaves a movement of 7 pending, so that the check for cleared deltas has something to clear.
    SendMouse(forms::fltk::Window(*form), FL_DRAG, x + 7, y, FL_LEFT_MOUSE);
    ASSERT_TRUE(r.Keys['W'] && r.Keys['A'] && r.ButtonDown[CGLR::kRight] && r.ButtonDown[CGLR::kMiddle]);
    ASSERT_FALSE(r.ButtonDown[CGLR::kNoButton]);

    Fl::handle(FL_UNFOCUS, forms::fltk::Window(*form));
    EXPECT_FALSE(r.Keys['W']);
    EXPECT_FALSE(r.Keys['A']);
    // The real buttons lie below kNoButton, whose flag runs the other way: true only while none is
    // held.
    for (int slot = CGLR::kLeft; slot < CGLR::kNoButton; ++slot) {
        EXPECT_FALSE(r.ButtonDown[slot]) << slot;
        EXPECT_EQ(r.DragDelta[slot].x, 0) << slot;  // no turn left waiting for the camera
    }
    EXPECT_TRUE(r.ButtonDown[CGLR::kNoButton]);
}

}  // namespace
