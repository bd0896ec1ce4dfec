// SPDX-License-Identifier: MIT
// The browser half's native part of a control: one element of the page,
// placed in the device's pixels inside its parent's element. Form layer
// and its tests only.
#pragma once

#include <memory>
#include <string>

#include "Control.h"
#include "Graphics.h"

// The page's side (Dom.js): elements by number.
extern "C" {
int dunrel_dom_create(const char* tag, const char* className, int parent);
void dunrel_dom_mark(int element, int on);
void dunrel_dom_append(int parent, int child);
void dunrel_dom_remove(int element);
void dunrel_dom_set_id(int element, const char* id);
void dunrel_dom_css(int element, const char* property, const char* value);
void dunrel_dom_text(int element, const char* text);
void dunrel_dom_lines(int element, const char* text);
void dunrel_dom_line(int element, int index, const char* text);
double dunrel_dom_text_width(const char* font, const char* text);
int dunrel_dom_control_at(int x, int y);
void dunrel_dom_viewport(int* w, int* h);
int dunrel_dom_modal_open();
void dunrel_dom_error_box(const char* title, const char* message, const char* ok);
void dunrel_dom_ended(const char* text);
}

namespace forms {

class TForm;

// What a control does with the pointer and the wheel over it; the
// dispatch in Form.cpp asks the control under the pointer.
class PointerTarget {
public:
    // Positions are the device's pixels inside the element. A press that
    // returns false goes on to the page (a memo's text selection).
    virtual bool Press(int x, int y) = 0;
    virtual void Drag(int x, int y) { (void)x, (void)y; }
    virtual void Release() {}
    // Whether a scroll box took the notches.
    virtual bool Wheel(int notches) {
        (void)notches;
        return false;
    }

protected:
    ~PointerTarget() = default;
};

struct NativeControl {
    int element = 0;   // the control's element
    int content = 0;   // where children's elements go; the element itself, or a scroll box's content
    int x = 0, y = 0;  // in the device's pixels, in the parent's content
    int w = 0, h = 0;
    int contentX = 0, contentY = 0;  // where the content element lies in the element
    bool visible = true;
    TControl* control = nullptr;       // the owner, set as it is built
    PointerTarget* pointer = nullptr;  // null: a press over it is swallowed
    virtual ~NativeControl() { dunrel_dom_remove(element); }
    // The bounds changed: a control that draws its own parts lays them out.
    virtual void Placed() {}
    // A child's bounds changed: a scroll box measures its content again.
    virtual void ChildPlaced() {}
};

namespace web {

// A new native part: an element of the class given ("dunrel-panel" ...),
// of the kind's default size.
std::unique_ptr<NativeControl> Native(const char* className, TDefaultSize size);
inline NativeControl& Of(const TControl& control) { return control.Native(); }
// Records which control an element belongs to; null forgets it.
void Register(int element, TControl* control);
// The control whose element has this number, null for none.
TControl* ControlOf(int element);

// Device pixels per CSS pixel: the page's devicePixelRatio.
double PixelRatio();
// A length in the device's pixels as a CSS length.
std::string Css(double devicePixels);
std::string CssColor(TColor color);
// The CSS font for a font at the current scale, and its size in the
// device's pixels.
std::string CssFont(const TFont& font);
int FontPixels(const TFont& font);
// The distance between two lines of the font, in the device's pixels: the
// dialog face's bitmap cell, scaled, or the face's own line.
int LinePitch(const TFont& font);
// The width of a text in that font, in the device's pixels.
int TextWidth(const TFont& font, const std::string& text);

// Sets the element's place and size from the native part's bounds.
void PlaceElement(const NativeControl& native);
// One design pixel in the device's pixels, never less than one: the width
// of the controls' edges.
int EdgeWidth();
// A raised edge EdgeWidth() wide, drawn inside the element.
std::string RaisedEdge();

// Ends the program once the current event has been handled: the
// application destroys its forms and the page says the program has ended.
void EndProgramSoon();

// The virtual-key code of a browser key (KeyboardEvent.keyCode, which
// browsers give as Windows' codes), 0 for none.
Word VirtualKey(unsigned long keyCode);

}  // namespace web
}  // namespace forms
