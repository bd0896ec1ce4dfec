// SPDX-License-Identifier: MIT
// TLabel: one line of text that sizes itself to the text in its font.
#pragma once

#include <string>
#include <string_view>

#include "Control.h"

namespace forms {

class TLabel : public TControl {
public:
    explicit TLabel(TControl* parent);

    void SetCaption(std::string_view caption);
    std::string Caption() const { return caption_; }

protected:
    void StyleChanged() override;

private:
    void AutoSize();
    // The half's part: the caption onto the native control; the caption's
    // width and the font's line height there, in device pixels; the native
    // control sized so.
    void ShowCaption();
    void MeasureCaption(int& width, int& lineHeight);
    void SetNativeSize(int width, int height);
    std::string caption_;
};

}  // namespace forms
