// SPDX-License-Identifier: MIT
// The light-parameter scroll bars on the real main window: built as
// designed without running a handler, and each one, when moved, rewrites its
// listing line and stores its value in the renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <FL/Fl_Valuator.H>

#include "FltkGlue.h"
#include "Forms.h"
#include "Listing.h"
#include "MainWindow.h"
#include "MyRenderer.h"
#include "RenderForm.h"

namespace {

using Bar = forms::TScrollBar* TRenderForm::*;

// Ties a bar's name to the form member that holds it. As a pointer to member it needs no form yet,
// and form->*member reaches the bar once there is one.
struct NamedBar {
    const char* name;
    Bar member;
};

// The order must be that of listing::ScrollBars(), because the two tables are compared index by
// index. A new bar has to be entered at the same place in both.
const NamedBar kBars[] = {
    {"sDIM", &TRenderForm::sDIM},   {"sAMB0", &TRenderForm::sAMB0}, {"sAMB1", &TRenderForm::sAMB1},
    {"sAMB2", &TRenderForm::sAMB2}, {"sAMB3", &TRenderForm::sAMB3}, {"sDIF0", &TRenderForm::sDIF0},
    {"sDIF1", &TRenderForm::sDIF1}, {"sDIF2", &TRenderForm::sDIF2}, {"sDIF3", &TRenderForm::sDIF3},
    {"sSPE0", &TRenderForm::sSPE0}, {"sSPE1", &TRenderForm::sSPE1}, {"sSPE2", &TRenderForm::sSPE2},
    {"sSPE3", &TRenderForm::sSPE3}, {"sPos0", &TRenderForm::sPos0}, {"sPos1", &TRenderForm::sPos1},
    {"sPos2", &TRenderForm::sPos2}, {"sPos3", &TRenderForm::sPos3}, {"sDir0", &TRenderForm::sDir0},
    {"sDir1", &TRenderForm::sDir1}, {"sDir2", &TRenderForm::sDir2}, {"sSC", &TRenderForm::sSC},
    {"sSE", &TRenderForm::sSE},     {"sLCA", &TRenderForm::sLCA},   {"sLLA", &TRenderForm::sLLA},
    {"sLQA", &TRenderForm::sLQA},
};

// Copies the memo's text, so the result stays a snapshot when a handler rewrites a line
// afterwards.
std::vector<std::string> LinesOf(const forms::TMemo& memo) {
    std::vector<std::string> lines;
    for (int i = 0; i < memo.Lines().Count(); ++i) lines.push_back(memo.Lines().Get(i));
    return lines;
}

class LightControls : public MainWindow {};

}  // namespace

TEST_F(LightControls, BarsLieOverTheListingAsDesignedAndNoHandlerRanWhileBuilding) {
    // Handlers rewrite lines of this memo, so its text is compared with the initial listing before
    // any bar is moved.
    EXPECT_EQ(LinesOf(*form->mSRC), listing::InitialLines());
    ASSERT_EQ(form->mSRC->Parent(), form->ScrollBox1);

    const auto& children = form->ScrollBox1->Controls();
    // Gives a control's place among the scroll box's children, which is the order of creation. A
    // control that is not among them would get children.size().
    const auto indexOf = [&](const forms::TControl* c) {
        return std::find(children.begin(), children.end(), c) - children.begin();
    };
    const auto& designs = listing::ScrollBars();
    // Must stop the test on a mismatch, since the loop uses one index for both tables.
    ASSERT_EQ(std::size(kBars), designs.size());
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const auto& d = designs[i];
        SCOPED_TRACE(kBars[i].name);
        // Catches two tables of equal length but different order, which would otherwise compare
        // one bar with another's design.
        ASSERT_STREQ(kBars[i].name, d.name);
        const forms::TScrollBar* bar = form->*kBars[i].member;
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->Parent(), form->ScrollBox1);
        // Created after the memo, so drawn over it.
        EXPECT_GT(indexOf(bar), indexOf(form->mSRC));
        EXPECT_EQ(bar->Tag, d.tag);
        EXPECT_EQ(bar->Min(), d.min);
        EXPECT_EQ(bar->Max(), d.max);
        EXPECT_EQ(bar->Position(), d.position);
        EXPECT_EQ(bar->Left(), d.left);
        EXPECT_EQ(bar->Top(), d.top);
        EXPECT_EQ(bar->Width(), d.width);
        EXPECT_EQ(bar->Height(), d.height);
        EXPECT_EQ(bar->SmallChange, 1);
        EXPECT_EQ(bar->LargeChange, 1);
        EXPECT_FALSE(bar->TabStop);
        // The handler must be set before its object is asked for, and that object must be this
        // very form, or a move would act on another window.
        ASSERT_TRUE(bar->OnChange);
        EXPECT_EQ(bar->OnChange.Object(), form);
    }
}

TEST_F(LightControls, MovingABarRewritesOnlyItsLineAndStoresItsValue) {
    // One step of the test: the bar to move and where to, the listing line with its new text, and
    // the renderer value to expect.
    struct Move {
        Bar bar;
        int position;
        int line;
        const char* text;
        // Reads the stored value back as a float, so that the whole-number Scene_Complexity fits
        // the same table as the light's parameters.
        std::function<float(const CmyRenderer&)> field;
        float value;
    };
    const Move moves[] = {
        {&TRenderForm::sDIM, 127, 12, "  Scene_Complexity:= 127;",
         [](auto& r) { return float(r.Scene_Complexity); }, 127},
        {&TRenderForm::sAMB0, -10, 14, "  ambient[0]:= -1;", [](auto& r) { return r.Ambient[0]; }, -1},
        {&TRenderForm::sAMB3, 5, 17, "  ambient[3]:= 0.5;", [](auto& r) { return r.Ambient[3]; }, 0.5f},
        {&TRenderForm::sDIF1, -4, 22, "  diffuse[1]:= -0.4;", [](auto& r) { return r.Diffuse[1]; }, -0.4f},
        {&TRenderForm::sSPE2, 3, 30, "  specular[2]:= 0.3;", [](auto& r) { return r.Specular[2]; }, 0.3f},
        {&TRenderForm::sSPE2, 10, 30, "  specular[2]:= 1;", [](auto& r) { return r.Specular[2]; }, 1},
        {&TRenderForm::sPos1, 123, 36, "  position[1]:= 12.3;", [](auto& r) { return r.LightPosition[1]; },
         12.3f},
        {&TRenderForm::sPos2, -200, 37, "  position[2]:= -20;", [](auto& r) { return r.LightPosition[2]; },
         -20},
        {&TRenderForm::sPos3, 0, 38, "  position[3]:= 0;", [](auto& r) { return r.LightPosition[3]; }, 0},
        {&TRenderForm::sDir0, 0, 42, "  direction[0]:= 0;", [](auto& r) { return r.SpotDirection[0]; }, 0},
        {&TRenderForm::sDir2, 37, 44, "  direction[2]:= 0.37;", [](auto& r) { return r.SpotDirection[2]; },
         0.37f},
        {&TRenderForm::sSC, 90, 48, "  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 90);",
         [](auto& r) { return r.SpotCutoff; }, 90},
        {&TRenderForm::sSC, 91, 48, "  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);",
         [](auto& r) { return r.SpotCutoff; }, 180},
        {&TRenderForm::sSE, 128, 49, "  glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 128);",
         [](auto& r) { return r.SpotExponent; }, 128},
        {&TRenderForm::sLCA, 4999, 51, "  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 4.999);",
         [](auto& r) { return r.ConstantAttenuation; }, 4.999f},
        {&TRenderForm::sLLA, 1000, 53, "  glLightf(GL_LIGHT0,GL_LINEAR_ATTENUATION, 1);",
         [](auto& r) { return r.LinearAttenuation; }, 1},
        {&TRenderForm::sLQA, 2, 55, "  glLightf(GL_LIGHT0,GL_QUADRATIC_ATTENUATION, 0.002);",
         [](auto& r) { return r.QuadraticAttenuation; }, 0.002f},
    };

    // Carries the whole listing from step to step. Each move changes one entry, and then all lines
    // are compared, so a write to a wrong line or the loss of an earlier change fails.
    std::vector<std::string> expected = LinesOf(*form->mSRC);
    for (const auto& m : moves) {
        forms::TScrollBar& bar = *(form->*m.bar);
        SCOPED_TRACE(std::to_string(m.line) + " at " + std::to_string(m.position));
        // Runs the handler before it returns; the checks right below rely on that.
        bar.SetPosition(m.position);
        expected[m.line] = m.text;
        EXPECT_EQ(LinesOf(*form->mSRC), expected);
        // Without a rendering context the form has no renderer. The listing lines are still
        // checked then, and only the stored value is passed over.
        if (form->Renderer) {
            // Exact equality holds because both sides are rounded to float: 123 tenths must be
            // stored as the same number as 12.3f.
            EXPECT_EQ(m.field(*form->Renderer), m.value);
        }
    }
    // Stands after the loop, so that every line has been checked before the test reports itself as
    // skipped.
    if (!form->Renderer)
        GTEST_SKIP() << "no rendering context (" << creationError << "): lines checked, stores not";
}

// A drag or arrow click reaches the bar through its widget's callback.
TEST_F(LightControls, AMoveOfTheWidgetItselfReachesTheHandler) {
    // The cast is not checked at run time. It relies on the bar's widget being an FLTK valuator.
    auto* widget = static_cast<Fl_Valuator*>(forms::fltk::Widget(*form->sDIF2));
    // In FLTK, setting the value from code does not run the callback. The next call does that by
    // hand, as a user's drag would.
    widget->value(-10);
    widget->do_callback();
    EXPECT_EQ(form->sDIF2->Position(), -10);
    EXPECT_EQ(form->mSRC->Lines().Get(23), "  diffuse[2]:= -1;");
    if (form->Renderer) {
        EXPECT_EQ(form->Renderer->Diffuse[2], -1.0f);
    }
}
