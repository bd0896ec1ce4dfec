// SPDX-License-Identifier: MIT
#include "TestWindow.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "FltkGlue.h"
#include "Renderer_Class.h"

// Opens a real FLTK window for tests, choosing the visual once, before the first window is shown,
// and waiting until the window is exposed.
void PrepareTestWindowVisual() {
    static const bool prepared = [] {
        os::PrepareWindowVisual(CGLR::PixelFormatRequest());
        return true;
    }();
    (void)prepared;
}

TestWindow::TestWindow(int w, int h) {
    PrepareTestWindowVisual();
    window_ = new Fl_Window(w, h, "test");
    window_->box(FL_NO_BOX);
    // Stops FLTK from adding widgets created later to this window.
    window_->end();
    window_->show();
    window_->wait_for_expose();
    Fl::flush();
}

TestWindow::~TestWindow() {
    window_->hide();
    delete window_;
    Fl::check();
}

os::HWND TestWindow::Handle() const { return forms::fltk::NativeHandle(window_, os::SwShowNormal); }
