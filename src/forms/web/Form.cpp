// SPDX-License-Identifier: MIT
// The form: a page element over the whole viewport with its canvas, and
// the page's input, which every form layer half routes the same way: keys
// previewed by the form, the pointer to the control under it, and to the
// form's own handlers only over no control.
#include "Form.h"

#include <emscripten/html5.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Application.h"
#include "OsWeb.h"
#include "Scale.h"
#include "WebGlue.h"

namespace forms {

class TForm::FormWindow : public NativeControl {
public:
    explicit FormWindow(TForm* owner) : owner_(owner) {
        element = dunrel_dom_create("div", "dunrel-form", 0);
        content = element;
        w = kFormSize.width;
        h = kFormSize.height;
        dunrel_dom_set_id(element, ("dunrel-form-" + std::to_string(element)).c_str());
        canvas_ = dunrel_dom_create("canvas", "dunrel-canvas", element);
        dunrel_dom_set_id(canvas_, os::CanvasElementId(os::HWND(element)).c_str());
    }

    // The canvas has the form's size in the device's pixels, shown at the
    // CSS size that maps them one to one.
    void Placed() override {
        emscripten_set_canvas_element_size(os::CanvasSelector(os::HWND(element)).c_str(), w, h);
        dunrel_dom_css(canvas_, "width", web::Css(w).c_str());
        dunrel_dom_css(canvas_, "height", web::Css(h).c_str());
        if (owner_) owner_->Resized();
    }

    void Detach() { owner_ = nullptr; }
    TForm* Owner() const { return owner_; }

    // Covers the viewport, as a maximised window covers the screen.
    void Maximize() {
        int vw = 0, vh = 0;
        dunrel_dom_viewport(&vw, &vh);
        x = 0;
        y = 0;
        w = vw;
        h = vh;
        web::PlaceElement(*this);
        Placed();
    }

    // The page's input goes to this window from its first showing on.
    static void Listen(FormWindow* window);
    static FormWindow* listening;

    bool shown = false;
    bool maximized = false;

private:
    // The form the input goes to, null while none takes it.
    static TForm* Receiver() {
        TForm* form = listening ? listening->owner_ : nullptr;
        return form && !form->CloseRequested() && !form->destroyed_ ? form : nullptr;
    }
    static EM_BOOL KeyDown(int, const EmscriptenKeyboardEvent* e, void*);
    static EM_BOOL KeyUp(int, const EmscriptenKeyboardEvent* e, void*);
    static EM_BOOL Blur(int, const EmscriptenFocusEvent*, void*);
    static EM_BOOL Hidden(int, const EmscriptenVisibilityChangeEvent* e, void*);
    static EM_BOOL MouseDown(int, const EmscriptenMouseEvent* e, void*);
    static EM_BOOL MouseUp(int, const EmscriptenMouseEvent* e, void*);
    static EM_BOOL MouseMove(int, const EmscriptenMouseEvent* e, void*);
    static EM_BOOL Wheel(int, const EmscriptenWheelEvent* e, void*);
    static EM_BOOL Resize(int, const EmscriptenUiEvent*, void*);
    static void Deactivate();

    int canvas_;
    TForm* owner_;
};

TForm::FormWindow* TForm::FormWindow::listening = nullptr;

namespace {

const EmscriptenKeyboardEvent* currentKey = nullptr;
unsigned heldButtons = 0;     // bit n: DOM button n is down
TControl* pressed = nullptr;  // the control that took the press, till every button is up
bool formPressed = false;     // the form itself took it
double wheelPixels = 0;       // the wheel's movement not yet a whole notch
double lastPressMs = -1e9;
int lastPressButton = -1;

double Ratio() { return web::PixelRatio(); }
int DeviceX(const EmscriptenMouseEvent& e) { return int(std::lround(e.clientX * Ratio())); }
int DeviceY(const EmscriptenMouseEvent& e) { return int(std::lround(e.clientY * Ratio())); }

TShiftState Shift(bool shift, bool alt, bool ctrl) {
    TShiftState state = 0;
    if (shift) state |= ssShift;
    if (alt) state |= ssAlt;
    if (ctrl) state |= ssCtrl;
    if (heldButtons & 1) state |= ssLeft;
    if (heldButtons & 2) state |= ssMiddle;
    if (heldButtons & 4) state |= ssRight;
    return state;
}

TShiftState MouseShift(const EmscriptenMouseEvent& e) { return Shift(e.shiftKey, e.altKey, e.ctrlKey); }

// The DOM numbers the buttons left 0, middle 1, right 2; the side buttons
// from 3, which no control takes.
bool Button(unsigned short dom, TMouseButton& button) {
    switch (dom) {
    case 0: button = mbLeft; return true;
    case 1: button = mbMiddle; return true;
    case 2: button = mbRight; return true;
    default: return false;
    }
}

// Where a control's element lies in the viewport, in the device's pixels.
void Origin(const TControl* control, int& x, int& y) {
    x = web::Of(*control).x;
    y = web::Of(*control).y;
    for (const TControl* p = control->Parent(); p; p = p->Parent()) {
        const NativeControl& n = web::Of(*p);
        x += n.x + n.contentX;
        y += n.y + n.contentY;
    }
}

// The control under the pointer, null over the form's own picture.
TControl* ControlAt(const EmscriptenMouseEvent& e) {
    TControl* control = web::ControlOf(dunrel_dom_control_at(int(e.clientX), int(e.clientY)));
    return control && control->Parent() ? control : nullptr;
}

// The nearest control, from this one outwards, that takes the pointer.
TControl* PointerOwner(TControl* control) {
    while (control && control->Parent() && !web::Of(*control).pointer) control = control->Parent();
    return control && control->Parent() ? control : nullptr;
}

}  // namespace

void TForm::FormWindow::Listen(FormWindow* window) {
    const bool first = listening == nullptr;
    listening = window;
    if (!first) return;
    const char* page = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
    const char* view = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(view, nullptr, false, KeyDown);
    emscripten_set_keyup_callback(view, nullptr, false, KeyUp);
    emscripten_set_blur_callback(view, nullptr, false, Blur);
    emscripten_set_visibilitychange_callback(nullptr, false, Hidden);
    emscripten_set_mousedown_callback(page, nullptr, false, MouseDown);
    emscripten_set_mouseup_callback(page, nullptr, false, MouseUp);
    emscripten_set_mousemove_callback(page, nullptr, false, MouseMove);
    // On the form's element: the page's own wheel listeners may not keep the
    // page from scrolling.
    const std::string form = "#dunrel-form-" + std::to_string(window->element);
    emscripten_set_wheel_callback(form.c_str(), nullptr, false, Wheel);
    emscripten_set_resize_callback(view, nullptr, false, Resize);
}

EM_BOOL TForm::FormWindow::KeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
    TForm* form = Receiver();
    if (!form || dunrel_dom_modal_open()) return EM_FALSE;
    currentKey = e;
    form->KeyDown();
    currentKey = nullptr;
    // The browser's own shortcuts stay the browser's.
    const bool browsers = e->ctrlKey || e->metaKey || e->altKey || (e->keyCode >= 112 && e->keyCode <= 135);
    return browsers ? EM_FALSE : EM_TRUE;
}

EM_BOOL TForm::FormWindow::KeyUp(int, const EmscriptenKeyboardEvent* e, void*) {
    TForm* form = Receiver();
    if (!form) return EM_FALSE;
    currentKey = e;
    form->KeyUp();
    currentKey = nullptr;
    return EM_FALSE;
}

// The keys and buttons held as the page loses the focus are released
// elsewhere: the form hears of the loss and lets them go.
void TForm::FormWindow::Deactivate() {
    heldButtons = 0;
    if (pressed) web::Of(*pressed).pointer->Release();
    pressed = nullptr;
    formPressed = false;
    TForm* form = Receiver();
    if (form && form->OnDeactivate) form->OnDeactivate(form);
}

EM_BOOL TForm::FormWindow::Blur(int, const EmscriptenFocusEvent*, void*) {
    Deactivate();
    return EM_FALSE;
}

EM_BOOL TForm::FormWindow::Hidden(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden) Deactivate();
    return EM_FALSE;
}

EM_BOOL TForm::FormWindow::MouseDown(int, const EmscriptenMouseEvent* e, void*) {
    TForm* form = Receiver();
    TMouseButton button;
    if (!form || dunrel_dom_modal_open()) return EM_FALSE;
    if (!Button(e->button, button)) return EM_TRUE;
    const bool first = heldButtons == 0;
    heldButtons |= 1u << e->button;
    if (first) {
        TControl* under = ControlAt(*e);
        pressed = PointerOwner(under);
        formPressed = under == nullptr;
    }
    if (pressed) {
        if (!first) return EM_TRUE;
        int ox, oy;
        Origin(pressed, ox, oy);
        return web::Of(*pressed).pointer->Press(DeviceX(*e) - ox, DeviceY(*e) - oy) ? EM_TRUE : EM_FALSE;
    }
    if (!formPressed || !form->OnMouseDown) return EM_TRUE;
    // A second press of the same button soon after the first is a double click.
    const double now = emscripten_get_now();
    TShiftState shift = MouseShift(*e);
    if (e->button == lastPressButton && now - lastPressMs < 500) shift |= ssDouble;
    lastPressMs = now;
    lastPressButton = e->button;
    form->OnMouseDown(form, button, shift, Unscaled(DeviceX(*e), DisplayScale()),
                      Unscaled(DeviceY(*e), DisplayScale()));
    return EM_TRUE;
}

EM_BOOL TForm::FormWindow::MouseUp(int, const EmscriptenMouseEvent* e, void*) {
    TMouseButton button;
    if (!Button(e->button, button) || !(heldButtons & (1u << e->button))) return EM_FALSE;
    heldButtons &= ~(1u << e->button);
    const bool last = heldButtons == 0;
    TForm* form = Receiver();
    if (pressed) {
        if (last) web::Of(*pressed).pointer->Release();
    } else if (form && formPressed && form->OnMouseUp) {
        form->OnMouseUp(form, button, MouseShift(*e), Unscaled(DeviceX(*e), DisplayScale()),
                        Unscaled(DeviceY(*e), DisplayScale()));
    }
    if (last) {
        pressed = nullptr;
        formPressed = false;
    }
    return EM_FALSE;
}

EM_BOOL TForm::FormWindow::MouseMove(int, const EmscriptenMouseEvent* e, void*) {
    TForm* form = Receiver();
    if (!form) return EM_FALSE;
    if (pressed) {
        int ox, oy;
        Origin(pressed, ox, oy);
        web::Of(*pressed).pointer->Drag(DeviceX(*e) - ox, DeviceY(*e) - oy);
        return EM_TRUE;
    }
    // Held by the form, or over no control.
    if ((formPressed || (heldButtons == 0 && ControlAt(*e) == nullptr)) && form->OnMouseMove)
        form->OnMouseMove(form, MouseShift(*e), Unscaled(DeviceX(*e), DisplayScale()),
                          Unscaled(DeviceY(*e), DisplayScale()));
    return EM_FALSE;
}

// The box under the pointer scrolls, wherever in it the pointer is; a notch
// is three lines, or a hundred pixels of a smooth wheel.
EM_BOOL TForm::FormWindow::Wheel(int, const EmscriptenWheelEvent* e, void*) {
    if (!Receiver() || e->mouse.ctrlKey) return EM_FALSE;
    double pixels = e->deltaY;
    if (e->deltaMode == DOM_DELTA_LINE) pixels *= 100.0 / 3;
    if (e->deltaMode == DOM_DELTA_PAGE) pixels *= 100;
    wheelPixels += pixels;
    int notches = int(wheelPixels / 100);
    // A wheel's click gives at least one notch, a touchpad's drift none.
    if (notches == 0 && std::fabs(pixels) >= 50) notches = pixels > 0 ? 1 : -1;
    if (notches == 0) return EM_TRUE;
    wheelPixels = 0;
    for (TControl* c = ControlAt(e->mouse); c && c->Parent(); c = c->Parent()) {
        PointerTarget* target = web::Of(*c).pointer;
        if (target && target->Wheel(notches)) break;
    }
    return EM_TRUE;
}

EM_BOOL TForm::FormWindow::Resize(int, const EmscriptenUiEvent*, void*) {
    if (Receiver() && listening->maximized) listening->Maximize();
    return EM_FALSE;
}

TForm::TForm() : TControl(nullptr, std::make_unique<FormWindow>(this)) { StyleChanged(); }

TForm::~TForm() {
    auto& window = static_cast<FormWindow&>(Native());
    window.Detach();
    if (FormWindow::listening == &window) FormWindow::listening = nullptr;
    pressed = nullptr;
}

os::HWND TForm::Handle() {
    auto& window = static_cast<FormWindow&>(Native());
    if (!window.shown) {
        window.shown = true;
        window.maximized = WindowState == wsMaximized;
        if (window.maximized) window.Maximize();
        FormWindow::Listen(&window);
    }
    return os::HWND(window.element);
}

void TForm::Show() { Handle(); }

void TForm::Close() {
    if (closeRequested_) return;
    closeRequested_ = true;
    if (Application->MainForm() == this)
        web::EndProgramSoon();
    else
        SetVisible(false);
}

void TForm::CenterOnScreen() {
    int vw = 0, vh = 0;
    dunrel_dom_viewport(&vw, &vh);
    const double s = DisplayScale();
    SetBounds((Unscaled(vw, s) - Width()) / 2, (Unscaled(vh, s) - Height()) / 2, Width(), Height());
}

// The page paints only when the script gives the browser back its loop,
// after OnCreate has returned: the panels appear in their places at once.
void TForm::HoldPanels(bool) {}

int TForm::ClientPixelWidth() const { return Native().w; }
int TForm::ClientPixelHeight() const { return Native().h; }

// The page's title, which its tab shows.
void TForm::SetCaption(std::string_view caption) {
    caption_ = caption;
    emscripten_set_window_title(caption_.c_str());
}

// Under a transparent form the page's own black shows.
void TForm::SetOpaque(bool opaque) {
    dunrel_dom_css(Native().element, "background-color", opaque ? web::CssColor(Color()).c_str() : "");
}

namespace {

// The character a key types, as the desktop's toolkits give it: printable
// ASCII, and the control characters of a few keys; 0 for none.
char Typed(const EmscriptenKeyboardEvent& e) {
    if (e.ctrlKey || e.metaKey) return 0;
    if (std::strlen(e.key) == 1 && e.key[0] >= ' ' && e.key[0] < 127) return e.key[0];
    if (std::strcmp(e.key, "Enter") == 0) return '\r';
    if (std::strcmp(e.key, "Escape") == 0) return 27;
    if (std::strcmp(e.key, "Backspace") == 0) return 8;
    if (std::strcmp(e.key, "Tab") == 0) return 9;
    return 0;
}

}  // namespace

bool TForm::KeyDown() {
    bool pass = true;
    Word key = web::VirtualKey(currentKey->keyCode);
    if (key && OnKeyDown) {
        OnKeyDown(this, key, Shift(currentKey->shiftKey, currentKey->altKey, currentKey->ctrlKey));
        pass = key != 0;
    }
    if (char c = Typed(*currentKey); c && OnKeyPress) {
        OnKeyPress(this, c);
        pass = pass && c != 0;
    }
    return pass;
}

bool TForm::KeyUp() {
    Word key = web::VirtualKey(currentKey->keyCode);
    if (!key || !OnKeyUp) return true;
    OnKeyUp(this, key, Shift(currentKey->shiftKey, currentKey->altKey, currentKey->ctrlKey));
    return key != 0;
}

}  // namespace forms
