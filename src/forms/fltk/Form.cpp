// SPDX-License-Identifier: MIT
#include "Form.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "Application.h"
#include "FltkGlue.h"
#include "Scale.h"

namespace forms {

class TForm::FormWindow : public Fl_Window {
public:
    explicit FormWindow(TForm* owner) : Fl_Window(0, 0, kFormSize.width, kFormSize.height), owner_(owner) {
        end();
        resizable(nullptr);
        box(FL_NO_BOX);
        // Every event passes the forms' dispatch before FLTK routes it.
        Fl::event_dispatch(Dispatch);
        callback([](Fl_Widget* w, void*) {
            // FLTK closes a window on Escape; a form does not.
            if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
            static_cast<FormWindow*>(w)->owner_->Close();
        });
    }

    static int Dispatch(int event, Fl_Window* window);

    TForm* Owner() const { return owner_; }
    // From the form's destructor on, the only calls that reach the window
    // are FLTK's re-routing of focus and pointer to handle().
    void Detach() { owner_ = nullptr; }

    void resize(int x, int y, int w, int h) override {
        bool resized = w != this->w() || h != this->h();
        Fl_Window::resize(x, y, w, h);
        if (resized && owner_) owner_->Resized();
    }

    int handle(int event) override {
        // After OnDestroy the handlers' objects may be gone; once the form
        // itself is going, so is everything it would call.
        if (!owner_ || owner_->destroyed_) return Fl_Window::handle(event);
        switch (event) {
        case FL_PUSH:
            if (Fl_Window::handle(event)) return 1;  // a child took it
            MouseEvent(owner_->OnMouseDown);
            return 1;
        case FL_RELEASE:  // only while the form itself holds the press
            MouseEvent(owner_->OnMouseUp);
            return 1;
        case FL_DRAG: MoveEvent(); return 1;
        case FL_MOVE:
            Fl_Window::handle(event);
            if (!OverChild()) MoveEvent();
            return 1;
        case FL_ENTER: Fl_Window::handle(event); return 1;
        case FL_KEYDOWN:
            if (Fl_Window::handle(event)) return 1;
            return !owner_->KeyPreview && !owner_->KeyDown();
        case FL_KEYUP:
            if (Fl_Window::handle(event)) return 1;
            return !owner_->KeyPreview && !owner_->KeyUp();
        default: return Fl_Window::handle(event);
        }
    }

private:
    bool OverChild() const {
        for (int i = 0; i < children(); ++i) {
            Fl_Widget* c = child(i);
            if (c->visible() && Fl::event_inside(c)) return true;
        }
        return false;
    }

    void MouseEvent(const TMouseEvent& handler) {
        if (!handler) return;
        TMouseButton button = Fl::event_button() == FL_RIGHT_MOUSE    ? mbRight
                              : Fl::event_button() == FL_MIDDLE_MOUSE ? mbMiddle
                                                                      : mbLeft;
        bool doubleClick = Fl::event() == FL_PUSH && Fl::event_clicks() > 0;
        handler(owner_, button, fltk::ShiftState(Fl::event_state(), doubleClick), DesignX(), DesignY());
    }

    void MoveEvent() {
        if (owner_->OnMouseMove)
            owner_->OnMouseMove(owner_, fltk::ShiftState(Fl::event_state()), DesignX(), DesignY());
    }

    // The pointer in design pixels: a drag turns the view as far for the
    // same hand movement at any scale.
    static int DesignX() { return Unscaled(Fl::event_x(), DisplayScale()); }
    static int DesignY() { return Unscaled(Fl::event_y(), DisplayScale()); }

    TForm* owner_;
};

TForm::TForm() : TControl(nullptr, fltk::NativeGroup(new FormWindow(this))) { StyleChanged(); }

TForm::~TForm() {
    // The controls go after this body, bottom-up, and every widget deleted
    // makes FLTK re-route focus and pointer through the windows it knows,
    // calling handle() on them. Cut the window loose from this half-destroyed
    // form, and take it off the screen, which makes FLTK forget it as focus
    // and pointer window and drop its pointers into it.
    auto* window = static_cast<FormWindow*>(fltk::Window(*this));
    window->Detach();
    window->hide();
}

Fl_Window* fltk::Window(const TForm& form) { return static_cast<Fl_Window*>(Widget(form)); }

os::HWND TForm::Handle() {
    return fltk::NativeHandle(fltk::Window(*this),
                              WindowState == wsMaximized ? os::SwShowMaximized : os::SwShowNormal);
}

void TForm::Show() {
    if (fltk::Window(*this)->shown())
        fltk::Window(*this)->show();
    else
        Handle();
}

void TForm::Close() {
    closeRequested_ = true;
    if (Application->MainForm() != this) fltk::Window(*this)->hide();
}

void TForm::CenterOnScreen() {
    int x, y, w, h;
    Fl::screen_xywh(x, y, w, h, 0);
    double s = DisplayScale();
    SetBounds(Unscaled(x, s) + (Unscaled(w, s) - Width()) / 2,
              Unscaled(y, s) + (Unscaled(h, s) - Height()) / 2, Width(), Height());
}

// FLTK draws only from its loop, after OnCreate has returned: the panels
// appear in their places at the first drawing as it is.
void TForm::HoldPanels(bool) {}

int TForm::ClientPixelWidth() const { return fltk::Window(*this)->w(); }
int TForm::ClientPixelHeight() const { return fltk::Window(*this)->h(); }

void TForm::SetCaption(std::string_view caption) {
    caption_ = caption;
    fltk::Window(*this)->copy_label(caption_.c_str());
}

void TForm::SetOpaque(bool opaque) {
    fltk::Window(*this)->box(opaque ? FL_FLAT_BOX : FL_NO_BOX);
    fltk::Window(*this)->redraw();
}

bool TForm::KeyDown() {
    bool pass = true;
    Word key = fltk::VirtualKey(Fl::event_key());
    if (key && OnKeyDown) {
        OnKeyDown(this, key, fltk::ShiftState(Fl::event_state()));
        pass = key != 0;
    }
    // The typed character; FLTK has it only on the key-down event.
    if (Fl::event_length() == 1 && OnKeyPress) {
        char c = Fl::event_text()[0];
        OnKeyPress(this, c);
        pass = pass && c != 0;
    }
    return pass;
}

bool TForm::KeyUp() {
    Word key = fltk::VirtualKey(Fl::event_key());
    if (!key || !OnKeyUp) return true;
    OnKeyUp(this, key, fltk::ShiftState(Fl::event_state()));
    return key != 0;
}

// Sees every event before FLTK routes it, so a previewing form gets the
// keys before its focused control, and a form hears of its focus loss,
// which FLTK routes only to the focused control.
int TForm::FormWindow::Dispatch(int event, Fl_Window* window) {
    // X numbers the wheel 4-7 and the side buttons from 8; FLTK turns the
    // wheel into its own event but hands the side buttons on as presses,
    // which controls would take for the left button.
    if ((event == FL_PUSH || event == FL_RELEASE) && (Fl::event_button() < 1 || Fl::event_button() > 3))
        return 1;
    // While a modal box shows, FLTK drops the close requests of the other
    // windows. A form takes its own all the same, and the loop acts on it
    // once the box is gone.
    if (event == FL_CLOSE && window && Fl::modal() && window != Fl::modal()) {
        if (auto* fw = dynamic_cast<FormWindow*>(window)) {
            TForm* form = fw->Owner();
            if (form && !form->destroyed_) form->Close();
            return 1;
        }
    }
    if (event == FL_UNFOCUS && window) {
        if (auto* fw = dynamic_cast<FormWindow*>(window->top_window())) {
            TForm* form = fw->Owner();
            if (form && !form->destroyed_ && form->OnDeactivate) form->OnDeactivate(form);
        }
    }
    if ((event == FL_KEYDOWN || event == FL_KEYUP) && window) {
        if (auto* fw = dynamic_cast<FormWindow*>(window->top_window())) {
            TForm* form = fw->Owner();
            if (form && form->KeyPreview && !form->destroyed_) {
                bool pass = event == FL_KEYDOWN ? form->KeyDown() : form->KeyUp();
                if (!pass) return 1;
            }
        }
    }
    return Fl::handle_(event, window);
}

}  // namespace forms
