// SPDX-License-Identifier: MIT
// The toolkit-free part of TLabel: it sizes itself to its caption.
#include "Label.h"

namespace forms {

void TLabel::SetCaption(std::string_view caption) {
    caption_ = caption;
    ShowCaption();
    AutoSize();
}

void TLabel::StyleChanged() {
    TControl::StyleChanged();
    AutoSize();
}

// The height is the font's line height, also for an empty caption. Sized
// in the device's pixels, as measured: a design size rounded back could cut
// the text's last pixel.
void TLabel::AutoSize() {
    int width = 0, lineHeight = 0;
    MeasureCaption(width, lineHeight);
    SetNativeSize(caption_.empty() ? 0 : width, lineHeight);
}

}  // namespace forms
