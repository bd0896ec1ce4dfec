// SPDX-License-Identifier: MIT
#include "Panel.h"

#include "Scale.h"
#include "WebGlue.h"

namespace forms {

// The caption lies under the children, inside the bevel.
class TPanel::Window : public NativeControl {
public:
    Window() {
        element = dunrel_dom_create("div", "dunrel-panel", 0);
        content = element;
        w = kPanelSize.width;
        h = kPanelSize.height;
        // The caption has an element of its own, so it can be inset and aligned apart from the
        // panel.
        caption = dunrel_dom_create("div", "dunrel-caption", element);
    }
    int caption = 0;
};

TPanel::TPanel(TControl* parent) : TControl(parent, std::make_unique<Window>()) { StyleChanged(); }

// The cast holds because the constructor makes the native control a Window.
void TPanel::SetCaption(std::string_view caption) {
    caption_ = caption;
    dunrel_dom_text(static_cast<Window&>(Native()).caption, caption_.c_str());
}

void TPanel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    // An alignment other than Center puts the caption at the start.
    dunrel_dom_css(static_cast<Window&>(Native()).caption, "justify-content",
                   alignment_ == TAlignment::Center ? "center" : "flex-start");
}

void TPanel::StyleChanged() {
    TControl::StyleChanged();
    const int caption = static_cast<Window&>(Native()).caption;
    // Scaled gives device pixels, which Css turns back into the page's; the one length then insets
    // all four sides, keeping the caption off the bevel.
    const std::string inset = web::Css(Scaled(kBevel, DisplayScale()));
    dunrel_dom_css(caption, "inset", inset.c_str());
    dunrel_dom_css(Native().element, "box-shadow", web::RaisedEdge().c_str());
}

}  // namespace forms
