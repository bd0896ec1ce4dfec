// SPDX-License-Identifier: MIT
// The toolkit-free part of TScrollBox: a new line step and the content laid
// out again on it.
#include "ScrollBox.h"

#include <algorithm>
#include <vector>

#include "Align.h"
#include "Scale.h"

namespace forms {

void TScrollBox::SetLineStep(int pixels) {
    // The content is laid out on whole device lines: its rows follow the
    // line pitch, so a bar over a line stays on it at any scale. Each child
    // keeps its design place, read before the rows change.
    std::vector<TRect> placed;
    for (TControl* child : Controls())
        placed.push_back({child->Left(), child->Top(), child->Width(), child->Height()});
    const int design = std::max(pixels, 1);
    UseLineStep(design, std::max(Scaled(design, DisplayScale()), 1));
    for (std::size_t i = 0; i < placed.size(); ++i)
        Controls()[i]->SetBounds(placed[i].Left, placed[i].Top, placed[i].Width, placed[i].Height);
    KeepOnLine();
}

}  // namespace forms
