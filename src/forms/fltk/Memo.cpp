// SPDX-License-Identifier: MIT
#include "Memo.h"

#include <FL/Fl.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>
#include <FL/fl_draw.H>

#include <cstdlib>

#include "FltkGlue.h"
#include "Scale.h"

namespace forms {

namespace {

// No scroll bars of its own, like the original's memos: lines wider than
// the memo run past its edge, and the wheel goes to the enclosing box.
class MemoDisplay : public Fl_Text_Display {
public:
    MemoDisplay() : Fl_Text_Display(0, 0, kMemoSize.width, kMemoSize.height) {
        end();
        box(FL_FLAT_BOX);
        scrollbar_width(0);
    }

    int handle(int event) override {
        if (event == FL_MOUSEWHEEL) return 0;
        return Fl_Text_Display::handle(event);
    }

    void resize(int x, int y, int w, int h) override {
        Fl_Text_Display::resize(x, y, w, h);
#if !DUNREL_FLTK_CHECKED
#error "Re-check the protected text_area and mMaxsize, which Fl_Text_Display sets in resize()"
#endif
        // The text reaches the memo's left and right edges, as a native edit
        // control's without border or margins does: FLTK's margins of 3
        // pixels a side would cut the designs' lines short of the edge.
        text_area.x = x + Fl::box_dx(box());
        text_area.w = w - Fl::box_dw(box());
        // FLTK takes the line pitch from the font; the dialog face's is its
        // bitmap cell, scaled, which the font drawn at the scaled size only
        // comes near. Rows that follow the pitch then stay on their lines.
        if (pitch > 0) mMaxsize = pitch;
        if (wrap_ && w - 1 != wrapWidth_) SetWrap(true);
    }

    // Wraps at the memo's own width: the designs fill their memos to the
    // last pixel. (wrap_mode resizes, so this is reentered once.)
    void SetWrap(bool wrap) {
        wrap_ = wrap;
        wrapWidth_ = w() - 1;
        if (wrap)
            wrap_mode(Fl_Text_Display::WRAP_AT_PIXEL, wrapWidth_);
        else
            wrap_mode(Fl_Text_Display::WRAP_NONE, 0);
    }

    int pitch = 0;  // in the device's pixels; 0 for the font's own

private:
    bool wrap_ = false;
    int wrapWidth_ = 0;
};

MemoDisplay* Display(Fl_Widget* widget) { return static_cast<MemoDisplay*>(widget); }

}  // namespace

// The lines and the text buffer that the display shows, kept in step.
class TMemo::MemoLines : public TStrings {
public:
    Fl_Text_Buffer buffer;

protected:
    void Changed() override { buffer.text(Text().c_str()); }

    void LineChanged(int i) override {
        int start = buffer.skip_lines(0, i);
        int end = buffer.line_end(start);
        buffer.replace(start, end, Get(i).c_str());
    }
};

TMemo::TMemo(TControl* parent)
    : TControl(parent, fltk::Native(new MemoDisplay())), lines_(std::make_unique<MemoLines>()) {
    SetWordWrap(true);
    StyleChanged();
}

TMemo::~TMemo() {
    // The display must let go of the buffer before the buffer goes.
    Display(fltk::Widget(*this))->buffer(nullptr);
}

TStrings& TMemo::Lines() { return *lines_; }
const TStrings& TMemo::Lines() const { return *lines_; }

std::string TMemo::Text() const {
    char* text = lines_->buffer.text();
    std::string copy = text;
    std::free(text);
    return copy;
}

int TMemo::LineHeight() const {
    if (auto size = DialogFaceSize(Font())) return size->Cell;
    fl_font(fltk::Face(Font()), fltk::Size(Font()));
    return Unscaled(fl_height(), DisplayScale());
}

void TMemo::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    Display(fltk::Widget(*this))->SetWrap(wrap);
}

void TMemo::StyleChanged() {
    TControl::StyleChanged();
    MemoDisplay* display = Display(fltk::Widget(*this));
    display->textfont(fltk::Face(Font()));
    display->textsize(fltk::Size(Font()));
    display->textcolor(fltk::Color(Font().Color));
    auto size = DialogFaceSize(Font());
    display->pitch = size ? Scaled(size->Cell, DisplayScale()) : 0;
    // The display measures its line pitch when the buffer is attached, with
    // fl_height(font, size), which sets the current font back afterwards:
    // made the memo's own first, that is no second font to open (at the
    // first memo, FLTK's default face at size 0).
    fl_font(display->textfont(), display->textsize());
    display->buffer(nullptr);
    display->buffer(&lines_->buffer);
}

}  // namespace forms
