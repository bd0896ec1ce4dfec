// SPDX-License-Identifier: MIT
#include "Panel.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>

#include "FltkGlue.h"

namespace forms {

// Redraws everything whenever anything changed: FLTK does not redraw
// overlapping siblings on partial updates, and the back buffer hides the
// cost.
class TPanel::Window : public Fl_Double_Window {
public:
    Window()
        : Fl_Double_Window(0, 0, kPanelSize.width, kPanelSize.height),
          caption(kBevel, kBevel, kPanelSize.width - 2 * kBevel, kPanelSize.height - 2 * kBevel) {
        // The base constructor left this window as FLTK's current group, so caption joined it as a
        // child; end() keeps widgets created later from joining too.
        end();
        // With no resizable, FLTK leaves the children as they are on a resize, so the caption is
        // fitted by hand in resize() below.
        resizable(nullptr);
        box(fltk::RaisedBox());
        caption.box(FL_NO_BOX);
        caption.align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    }

    void resize(int x, int y, int w, int h) override {
        Fl_Double_Window::resize(x, y, w, h);
        int bevel = Fl::box_dx(box());
        caption.resize(bevel, bevel, w - 2 * bevel, h - 2 * bevel);
    }

    int handle(int event) override {
        // The children get the event first; only the answer is then overridden for pointer events.
        int used = Fl_Double_Window::handle(event);
        switch (event) {
        case FL_PUSH:
        case FL_RELEASE:
        case FL_DRAG:
        case FL_MOVE:
        case FL_ENTER:
        case FL_MOUSEWHEEL: return 1;  // never through to the window below
        default: return used;
        }
    }

    void draw() override {
        draw_box(box(), 0, 0, w(), h(), color());
        for (int i = 0; i < children(); ++i) draw_child(*child(i));
    }

    Fl_Box caption;  // the first child, so every control lies over it
};

TPanel::TPanel(TControl* parent) : TControl(parent, fltk::NativeGroup(new Window())) { StyleChanged(); }

void TPanel::SetCaption(std::string_view caption) {
    caption_ = caption;
    // copy_label gives FLTK its own copy of the text. The whole panel is redrawn because the
    // caption has no box to paint over the old text.
    static_cast<Window*>(fltk::Widget(*this))->caption.copy_label(caption_.c_str());
    fltk::Widget(*this)->redraw();
}

void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Fl_Align horizontal = alignment == TAlignment::Center ? FL_ALIGN_CENTER : FL_ALIGN_LEFT;
    // align() replaces all the flags, so INSIDE and CLIP are repeated; without INSIDE a
    // left-aligned label would be drawn outside the caption's box.
    static_cast<Window*>(fltk::Widget(*this))->caption.align(horizontal | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
    fltk::Widget(*this)->redraw();
}

void TPanel::StyleChanged() {
    TControl::StyleChanged();
    Fl_Box& caption = static_cast<Window*>(fltk::Widget(*this))->caption;
    // The caption is a separate widget that takes no label style from its group, so the style is
    // copied once the base has run.
    caption.labelfont(fltk::Widget(*this)->labelfont());
    caption.labelsize(fltk::Widget(*this)->labelsize());
    caption.labelcolor(fltk::Widget(*this)->labelcolor());
}

}  // namespace forms
