// SPDX-License-Identifier: MIT
// TPanel: a container with a raised 1-pixel bevel and a centred caption. It
// is a real child window, so whatever draws into its parent window is
// clipped around it, and it takes every mouse event over it.
#pragma once

#include <string>
#include <string_view>

#include "Control.h"

namespace forms {

enum class TAlignment : std::uint8_t { LeftJustify, Center };

class TPanel : public TControl {
public:
    explicit TPanel(TControl* parent);

    void SetCaption(std::string_view caption);
    const std::string& Caption() const { return caption_; }
    void SetAlignment(TAlignment alignment);
    // Space between the bevel and the client area.
    void SetBorderWidth(int width);
    int BorderWidth() const { return borderWidth_; }

protected:
    void StyleChanged() override;
    void ClientRect(int& x, int& y, int& w, int& h) const override;

private:
    class Window;
    static constexpr int kBevel = 1;  // the raised edge's width
    std::string caption_;
    TAlignment alignment_ = TAlignment::Center;
    int borderWidth_ = 0;
};

}  // namespace forms
