// SPDX-License-Identifier: MIT
#include "BarWidget.h"

#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>

#include "WebGlue.h"

namespace forms::web {

namespace {

// FLTK's delays: the first repeat after half a second, then one each 50 ms.
constexpr double kFirstRepeatMs = 500;
constexpr double kRepeatMs = 50;

int NewPart(int host, const char* className) { return dunrel_dom_create("div", className, host); }

}  // namespace

BarWidget::BarWidget(int host, bool vertical)
    : vertical_(vertical),
      less_(NewPart(host, vertical ? "dunrel-arrow dunrel-up" : "dunrel-arrow dunrel-left")),
      more_(NewPart(host, vertical ? "dunrel-arrow dunrel-down" : "dunrel-arrow dunrel-right")),
      thumb_(NewPart(host, "dunrel-thumb")) {
    SetRaised(true);
}

// An inset shadow draws the frame inside the element, so the parts keep the sizes Draw gives them.
void BarWidget::SetRaised(bool raised) {
    const std::string edge = raised ? RaisedEdge() : "inset 0 0 0 " + Css(EdgeWidth()) + " #000000";
    for (int part : {less_, more_, thumb_}) dunrel_dom_css(part, "box-shadow", edge.c_str());
}

BarWidget::~BarWidget() {
    // A pending timeout holds a pointer to this object and must not outlive it.
    Disarm();
    for (int part : {less_, more_, thumb_}) dunrel_dom_remove(part);
}

void BarWidget::Set(int value, int min, int max, int line, int page) {
    min_ = min;
    // max_ is raised to at least min_ first, since std::clamp needs its bounds in order. Set does
    // not call Moved, so a value set by the program is not reported back as the user's.
    max_ = std::max(max, min);
    line_ = std::max(line, 1);
    page_ = std::max(page, 1);
    value_ = std::clamp(value, min_, max_);
    Draw();
}

void BarWidget::Resize(int w, int h) {
    w_ = w;
    h_ = h;
}

// Square arrows, squeezed where the bar is too short for two.
int BarWidget::Arrow() const {
    const int across = vertical_ ? w_ : h_;
    // A bar 16 across and 20 long gets arrows of 10, which leaves no track.
    return std::max(0, std::min(across, Length() / 2));
}

int BarWidget::ThumbLength() const {
    const int track = Length() - 2 * Arrow();
    const double range = std::max(1, max_ - min_);
    // With a range of 100, a page of 10 and a track of 200, the share is 10.5 / 110.5 and the
    // thumb is 19 long.
    const double share = (page_ + 0.5) / (range + page_ + 0.5);
    const int least = (vertical_ ? w_ : h_) / 2 + 1;
    // The thumb keeps at least about half the bar's breadth so that it can be grabbed, but the
    // track's length caps that minimum, or the clamp's bounds would cross.
    return std::clamp(int(std::lround(share * track)), std::min(least, track), std::max(track, 0));
}

int BarWidget::ThumbStart() const {
    const int free = Length() - 2 * Arrow() - ThumbLength();
    // Covers an empty range, which would divide by zero below, and a thumb that fills the track.
    if (max_ == min_ || free <= 0) return Arrow();
    // Value 25 in 0..100 with 181 pixels free and arrows of 16 puts the thumb at 16 + 45 = 61.
    return Arrow() + int(std::lround(double(value_ - min_) / (max_ - min_) * free));
}

// Each part owns its first pixel and not the one after its last, so the parts meet without gaps or
// overlap.
BarWidget::Part BarWidget::PartAt(int along) const {
    if (along < Arrow()) return Part::LessArrow;
    if (along >= Length() - Arrow()) return Part::MoreArrow;
    if (along < ThumbStart()) return Part::LessTrack;
    if (along >= ThumbStart() + ThumbLength()) return Part::MoreTrack;
    return Part::Thumb;
}

void BarWidget::MoveTo(int value) {
    value = std::clamp(value, min_, max_);
    // A step at the end of the range stops here, with no redraw and no call.
    if (value == value_) return;
    value_ = value;
    Draw();
    // Called last, so that a handler which calls Set works on a bar already up to date.
    if (Moved) Moved(value_);
}

void BarWidget::Press(int x, int y) {
    pointer_ = Along(x, y);
    pushed_ = PartAt(pointer_);
    if (pushed_ == Part::Thumb) {
        // Remembering where the thumb was taken keeps it from jumping to the pointer on the first
        // drag. No timer is armed, as a held thumb does not repeat.
        grab_ = pointer_ - ThumbStart();
        return;
    }
    Step();
    Arm(kFirstRepeatMs);
}

void BarWidget::Drag(int x, int y) {
    // Kept up to date for a held track too: Step compares it with the thumb to know when to stop
    // paging.
    pointer_ = Along(x, y);
    if (pushed_ != Part::Thumb) return;
    const int free = Length() - 2 * Arrow() - ThumbLength();
    if (free <= 0) return;
    // With arrows of 16, 181 pixels free and a grab of 5, a pointer at 112 gives 91 / 181, which
    // is value 50 in 0..100.
    const double at = double(pointer_ - grab_ - Arrow()) / free;
    MoveTo(min_ + int(std::lround(std::clamp(at, 0.0, 1.0) * (max_ - min_))));
}

void BarWidget::Release() {
    pushed_ = Part::None;
    Disarm();
}

// One step of the part held. The track pages towards the pointer and stops
// once the thumb has reached it.
void BarWidget::Step() {
    switch (pushed_) {
    case Part::LessArrow: MoveTo(value_ - line_); break;
    case Part::MoreArrow: MoveTo(value_ + line_); break;
    case Part::LessTrack:
        if (pointer_ < ThumbStart()) MoveTo(value_ - page_);
        break;
    case Part::MoreTrack:
        if (pointer_ >= ThumbStart() + ThumbLength()) MoveTo(value_ + page_);
        break;
    default: break;
    }
}

void BarWidget::Repeat(void* self) {
    auto* bar = static_cast<BarWidget*>(self);
    // This timeout has fired, so its id is spent and Disarm must not clear it again.
    bar->timer_ = 0;
    if (bar->pushed_ == Part::None || bar->pushed_ == Part::Thumb) return;
    bar->Step();
    // The timeout fires once, so each repeat arms the next, even when the step moved nothing,
    // until Release.
    bar->Arm(kRepeatMs);
}

void BarWidget::Arm(double ms) {
    // Keeps at most one timeout pending per bar.
    Disarm();
    timer_ = emscripten_set_timeout(Repeat, ms, this);
}

void BarWidget::Disarm() {
    if (timer_) emscripten_clear_timeout(timer_);
    timer_ = 0;
}

void BarWidget::Draw() {
    const int arrow = Arrow(), across = vertical_ ? w_ : h_;
    auto place = [&](int part, int start, int length) {
        dunrel_dom_css(part, vertical_ ? "top" : "left", Css(start).c_str());
        dunrel_dom_css(part, vertical_ ? "left" : "top", "0px");
        dunrel_dom_css(part, vertical_ ? "height" : "width", Css(length).c_str());
        dunrel_dom_css(part, vertical_ ? "width" : "height", Css(across).c_str());
    };
    place(less_, 0, arrow);
    place(more_, Length() - arrow, arrow);
    place(thumb_, ThumbStart(), ThumbLength());
    // With nothing to scroll the thumb is hidden, while the arrows stay.
    dunrel_dom_css(thumb_, "display", max_ > min_ ? "" : "none");
}

}  // namespace forms::web
