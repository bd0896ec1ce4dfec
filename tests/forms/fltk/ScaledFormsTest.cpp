// SPDX-License-Identifier: MIT
// The FLTK half at a scale above 1: design pixels in, the device's pixels
// on the widgets, design pixels back out, on a real X server.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Scroll.H>
#include <FL/Fl_Window.H>

#include <memory>
#include <string>
#include <vector>

#include "FltkEvents.h"
#include "FltkGlue.h"
#include "Forms.h"
#include "Scale.h"
#include "TestWindow.h"

// After the form layer: it brings Xlib's macros (None).
#include <FL/fl_draw.H>

namespace {

using namespace forms;

struct Rect {
    int x, y, w, h;
    bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << r.x << "," << r.y << " " << r.w << "x" << r.h;
}

Rect WidgetRect(const TControl& control) {
    Fl_Widget* w = fltk::Widget(control);
    return {w->x(), w->y(), w->w(), w->h()};
}

Rect DesignRect(const TControl& control) {
    return {control.Left(), control.Top(), control.Width(), control.Height()};
}

class Scaled : public ::testing::TestWithParam<double> {
protected:
    static void SetUpTestSuite() {
        Application->Initialize();
        PrepareTestWindowVisual();
    }
    void SetUp() override {
        SetDisplayScale(GetParam());
        form = std::make_unique<TForm>();
        form->SetClientSize(640, 400);
    }
    void TearDown() override {
        form.reset();
        SetDisplayScale(1);
    }

    int S(int design) const { return forms::Scaled(design, GetParam()); }

    std::unique_ptr<TForm> form;
};

TEST_P(Scaled, ControlsTakeDesignBoundsAndStandAtTheirScaledEdges) {
    auto* panel = new TPanel(form.get());
    panel->SetBounds(576, 49, 64, 41);  // flush with the form's right edge
    panel->SetBorderWidth(5);
    auto* box = new TScrollBox(panel);
    box->SetAlign(TAlign::Client);
    auto* label = new TLabel(panel);
    label->SetBounds(3, 3, 23, 13);
    label->SetCaption("FPS:");

    EXPECT_EQ(WidgetRect(*form), (Rect{WidgetRect(*form).x, WidgetRect(*form).y, S(640), S(400)}));
    EXPECT_EQ(WidgetRect(*panel), (Rect{S(576), S(49), S(640) - S(576), S(90) - S(49)}));
    EXPECT_EQ(DesignRect(*panel), (Rect{576, 49, 64, 41}));
    // Aligned in design pixels inside the bevel and border, then scaled.
    EXPECT_EQ(DesignRect(*box), (Rect{6, 6, 52, 29}));
    EXPECT_EQ(WidgetRect(*box), (Rect{S(6), S(6), S(58) - S(6), S(35) - S(6)}));
    // The bevel is whole device pixels, as wide as a design pixel is.
    EXPECT_EQ(Fl::box_dx(fltk::Widget(*panel)->box()), S(1));
    // A label sizes itself to its text, drawn larger than at the design size.
    EXPECT_EQ(fltk::Widget(*label)->x(), S(3));
    EXPECT_GT(fltk::Widget(*label)->h(), 13);
    EXPECT_EQ(form->ClientPixelWidth(), S(640));
}

TEST_P(Scaled, AScrollBoxLaysItsContentOnItsScaledLines) {
    auto* box = new TScrollBox(form.get());
    box->SetBounds(0, 0, 300, 100);
    auto* memo = new TMemo(box);
    memo->SetFont(TFont{"MS Sans Serif", -8, TFontStyle::Regular, clYellow});
    memo->SetBounds(0, 0, 200, 800);
    std::vector<TScrollBar*> bars;
    for (int line : {0, 1, 14, 58}) {
        bars.push_back(new TScrollBar(box));
        bars.back()->SetBounds(99, 3 + 13 * line, 97, 9);
    }
    box->SetLineStep(memo->LineHeight());
    EXPECT_EQ(memo->LineHeight(), 13);

    // Row n starts n device lines down, whatever a design pixel is.
    int pitch = S(13);
    int originY = fltk::Widget(*box)->y();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        int line = std::vector<int>{0, 1, 14, 58}[i];
        Fl_Widget* w = fltk::Widget(*bars[i]);
        EXPECT_GE(w->y() - originY, line * pitch) << "line " << line;
        EXPECT_LE(w->y() + w->h() - originY, (line + 1) * pitch) << "line " << line;
        EXPECT_EQ(bars[i]->Top(), 3 + 13 * line) << "line " << line;
    }

    // A notch of the wheel over the box scrolls three device lines.
    form->Show();
    fltk::Window(*form)->wait_for_expose();
    auto* area = static_cast<Fl_Scroll*>(fltk::Widget(*box));
    Fl::e_dy = 1;
    Fl::e_dx = 0;
    SendMouse(fltk::Window(*form), FL_MOUSEWHEEL, S(150), S(50));
    EXPECT_EQ(area->yposition(), 3 * pitch);
    EXPECT_EQ(bars[2]->Top(), 3 + 13 * 14) << "design positions do not scroll";
}

struct MouseLog : TObject {
    std::vector<std::string> events;
    void Down(TObject*, TMouseButton, TShiftState, int x, int y) {
        events.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    }
    void Move(TObject*, TShiftState, int x, int y) {
        events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
};

TEST_P(Scaled, TheFormHearsThePointerInDesignPixels) {
    MouseLog log;
    form->OnMouseDown = TMouseEvent::Bind<&MouseLog::Down>(&log);
    form->OnMouseMove = TMouseMoveEvent::Bind<&MouseLog::Move>(&log);
    form->Show();
    fltk::Window(*form)->wait_for_expose();
    SendMouse(fltk::Window(*form), FL_PUSH, S(100), S(50));
    SendMouse(fltk::Window(*form), FL_DRAG, S(300), S(50));
    EXPECT_EQ(log.events, (std::vector<std::string>{"down 100,50", "move 300,50"}));
}

TEST_P(Scaled, TheDialogFaceIsDrawnNearItsScaledSizeNeverWider) {
    TFont face{"MS Sans Serif", -8, TFontStyle::Regular, clYellow};
    int size = fltk::Size(face);
    EXPECT_LE(size, S(10));
    EXPECT_GE(size, S(10) * 8 / 10);
    SetDisplayScale(1);
    int designSize = fltk::Size(face);
    fl_font(fltk::Face(face), designSize);
    double design = fl_width("--------------------------------");
    SetDisplayScale(GetParam());
    fl_font(fltk::Face(face), size);
    EXPECT_LE(fl_width("--------------------------------"), design * GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scales, Scaled, ::testing::Values(1.5, 2.0), [](const auto& info) {
    return info.param == 2.0 ? std::string("Twice") : std::string("OneAndAHalf");
});

}  // namespace
