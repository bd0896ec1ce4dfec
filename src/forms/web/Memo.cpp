// SPDX-License-Identifier: MIT
#include "Memo.h"

#include "Scale.h"
#include "WebGlue.h"

namespace forms {

namespace {

// The text inset of the desktop's memos: none at the sides, where the
// designs' lines reach the memo's edges, one pixel on top.
constexpr int kLeftMargin = 0;
constexpr int kTopMargin = 1;

// A press starts the page's own text selection; the wheel goes on to the
// enclosing box. No scroll bars of its own: lines wider than the memo run
// past its edge.
class MemoElement : public NativeControl, public PointerTarget {
public:
    MemoElement() {
        element = dunrel_dom_create("div", "dunrel-memo", 0);
        content = element;
        w = kMemoSize.width;
        h = kMemoSize.height;
        pointer = this;
    }
    bool Press(int, int) override { return false; }
};

}  // namespace

// The lines and the elements that show them, kept in step.
class TMemo::MemoLines : public TStrings {
public:
    explicit MemoLines(int element) : element_(element) {}

protected:
    void Changed() override { dunrel_dom_lines(element_, Text().c_str()); }
    void LineChanged(int i) override { dunrel_dom_line(element_, i, Get(i).c_str()); }

private:
    int element_;
};

TMemo::TMemo(TControl* parent)
    : TControl(parent, std::make_unique<MemoElement>()),
      lines_(std::make_unique<MemoLines>(Native().element)) {
    SetWordWrap(true);
    StyleChanged();
}

TMemo::~TMemo() = default;

TStrings& TMemo::Lines() { return *lines_; }
const TStrings& TMemo::Lines() const { return *lines_; }

std::string TMemo::Text() const { return lines_->Text(); }

int TMemo::LineHeight() const {
    if (auto size = DialogFaceSize(Font())) return size->Cell;
    return Unscaled(web::LinePitch(Font()), DisplayScale());
}

void TMemo::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    dunrel_dom_css(Native().element, "white-space", wrap ? "pre-wrap" : "pre");
}

void TMemo::StyleChanged() {
    TControl::StyleChanged();
    const double s = DisplayScale();
    const std::string padding = web::Css(Scaled(kTopMargin, s)) + " 0 0 " + web::Css(Scaled(kLeftMargin, s));
    dunrel_dom_css(Native().element, "padding", padding.c_str());
    dunrel_dom_css(Native().element, "line-height", web::Css(web::LinePitch(Font())).c_str());
}

}  // namespace forms
