// SPDX-License-Identifier: MIT
// A scroll bar drawn in the page: two arrows, the track and the thumb, in
// the elements of its host, behaving as FLTK's scroll bars on the desktop
// do. An arrow steps by the line, the track by the page, each repeating
// while held; the thumb follows a drag. Form layer only.
#pragma once

#include <functional>

namespace forms::web {

class BarWidget {
public:
    // Builds its parts inside element `host`.
    BarWidget(int host, bool vertical);
    ~BarWidget();
    BarWidget(const BarWidget&) = delete;
    BarWidget& operator=(const BarWidget&) = delete;

    // The range, the value and the steps; the thumb's length is the page's
    // share of the range plus a page, as FLTK sizes it.
    void Set(int value, int min, int max, int line, int page);
    // The bar's size in the device's pixels, from its host; drawn at the
    // next Set.
    void Resize(int w, int h);

    // Raised arrows and thumb, or flat ones with a thin frame.
    void SetRaised(bool raised);

    // The pointer, in the device's pixels inside the bar.
    void Press(int x, int y);
    void Drag(int x, int y);
    void Release();

    // Called with each new value the user makes.
    std::function<void(int)> Moved;

private:
    enum class Part { None, LessArrow, MoreArrow, LessTrack, MoreTrack, Thumb };
    int Along(int x, int y) const { return vertical_ ? y : x; }
    int Length() const { return vertical_ ? h_ : w_; }
    int Arrow() const;
    int ThumbLength() const;
    int ThumbStart() const;
    Part PartAt(int along) const;
    void Step();
    void Arm(double ms);
    void Disarm();
    void MoveTo(int value);
    void Draw();
    static void Repeat(void* self);

    bool vertical_;
    int less_, more_, thumb_;  // the arrows' and the thumb's elements
    int w_ = 0, h_ = 0;
    int value_ = 0, min_ = 0, max_ = 100, line_ = 1, page_ = 1;
    Part pushed_ = Part::None;
    int pointer_ = 0;  // along the bar, while pushed
    int grab_ = 0;     // where on the thumb it was taken
    long timer_ = 0;
};

}  // namespace forms::web
