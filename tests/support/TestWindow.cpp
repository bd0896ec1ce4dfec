#include "support/TestWindow.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "OpenGL/OpenGL.h"

namespace {

void PrepareVisualOnce() {
    static const bool prepared = [] {
        os::PrepareWindowVisual(OpenGL::DescribeRequest(OpenGL::DoubleBuffered, 32, 0, 0, 0, 0));
        return true;
    }();
    (void)prepared;
}

}  // namespace

TestWindow::TestWindow(int w, int h) {
    PrepareVisualOnce();
    window_ = new Fl_Window(w, h, "test");
    window_->box(FL_NO_BOX);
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

os::HWND TestWindow::Handle() const { return os::WindowHandle(window_); }
