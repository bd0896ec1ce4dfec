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
    std::string caption_;
};

}  // namespace forms
