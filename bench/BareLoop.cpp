// SPDX-License-Identifier: MIT
// The reference the program is measured against: the program's own scene,
// drawn by one thread into a plain X window at the screen's size, with the
// same renderer, pixel format, one-millisecond sleep and heap setting, and
// none of the rest: no toolkit windows, input method, fonts or panels, no
// render thread and no hand-off.
//   dunrel_bare               draws until it is killed
//   dunrel_bare --figures     measures its frames, then the surface, and ends
//   dunrel_bare --figures --windows WxH+X+Y,...
//                             the same with plain child windows over the
//                             picture, where the program's panels lie
//   dunrel_bare --figures --paced
//                             the same, each frame handed over by a second
//                             thread as the program's render thread does
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ChildWindows.h"
#include "FrameProbe.h"
#include "MyRenderer.h"
#include "OsServices.h"
#include "Process.h"

// Last: X11 defines KeyPress, a name of the renderer's, as a macro.
#include <FL/x.H>
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuMs() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A borderless window over the whole screen with the visual the program's
// windows get; no window manager is asked for anything.
Window OpenWindow(Display* display) {
    os::PrepareWindowVisual(CGLR::PixelFormatRequest());
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.colormap = fl_colormap;
    attributes.override_redirect = True;
    attributes.event_mask = ExposureMask | StructureNotifyMask;
    const Window window = XCreateWindow(
        display, RootWindow(display, screen), 0, 0, DisplayWidth(display, screen),
        DisplayHeight(display, screen), 0, fl_visual->depth, InputOutput, fl_visual->visual,
        CWColormap | CWOverrideRedirect | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
    XMapWindow(display, window);
    return window;
}

// The hand-off the program's design asks for, without its toolkit: a second
// thread hands each frame to the main thread, waking it through a pipe as
// the toolkit's loop is woken, waits on a condition until the frame has run
// and then sleeps the millisecond.
class Pacer {
public:
    Pacer() {
        if (pipe(wake_) != 0) {
            std::perror("dunrel_bare: pipe");
            std::exit(1);
        }
        std::thread([this] { Run(); }).detach();  // ends with the process
    }
    // On the main thread.
    void AwaitFrame() {
        pollfd wake{wake_[0], POLLIN, 0};
        while (poll(&wake, 1, -1) < 0 && errno == EINTR) {}
        char byte;
        if (read(wake_[0], &byte, 1) != 1) std::exit(1);
    }
    void FrameDone() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
    }

private:
    void Run() {
        for (;;) {
            if (write(wake_[1], "f", 1) != 1) std::exit(1);
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return done_; });
                done_ = false;
            }
            os::Sleep(1);
        }
    }
    int wake_[2];
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
};

// The render thread's timing and the frame, on this one thread, or handed
// over by a pacer.
class Loop {
public:
    Loop(CmyRenderer& r, Display* display) : r_(r), display_(display), previous_(os::GetTickCount()) {}
    void Pace() { pacer_ = std::make_unique<Pacer>(); }
    void Frame() {
        if (pacer_) pacer_->AwaitFrame();
        r_.FrameMs = os::GetTickCount() - previous_;
        previous_ = os::GetTickCount();
        r_.ElapsedMs = previous_ - r_.StartTick;
        r_.RenderFrame();
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
        if (pacer_)
            pacer_->FrameDone();
        else
            os::Sleep(1);
    }
    void For(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end) Frame();
    }

private:
    CmyRenderer& r_;
    Display* display_;
    std::uint32_t previous_;
    std::unique_ptr<Pacer> pacer_;
};

// The heights and normals of Scene_Draw alone at complexity 127, every GL
// call of the surface made void: the main thread's CPU time per call.
void SurfaceFigure(CmyRenderer& r) {
    r.Scene_Complexity = 127;
    gl::glDrawElements = [](GLenum, GLsizei, GLenum, const void*) {};
    gl::glVertexPointer = [](GLint, GLenum, GLsizei, const void*) {};
    gl::glNormalPointer = [](GLenum, GLsizei, const void*) {};
    gl::glPolygonMode = [](GLenum, GLenum) {};
    std::vector<double> ms;
    for (int i = 0; i < 1200; ++i) {
        r.ElapsedMs += 7;
        const double start = ThreadCpuMs();
        r.Scene_Draw();
        if (i >= 200) ms.push_back(ThreadCpuMs() - start);  // past the first sizing
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double p) { return ms[static_cast<size_t>(p * (ms.size() - 1))]; };
    std::printf("surface.median %.5f\nsurface.p10 %.5f\nsurface.p90 %.5f\nsurface.calls %zu\n", at(0.5),
                at(0.1), at(0.9), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    forms::SetupProcess();
    os::SetupHeap();
    const bool figures = argc >= 2 && std::strcmp(argv[1], "--figures") == 0;
    const bool children = argc == 4 && figures && std::strcmp(argv[2], "--windows") == 0;
    const bool paced = argc == 3 && figures && std::strcmp(argv[2], "--paced") == 0;
    if (argc > 2 && !children && !paced) {
        std::fprintf(stderr, "usage: dunrel_bare [--figures [--windows WxH+X+Y,... | --paced]]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "dunrel_bare: no X display\n");
        return 1;
    }
    // The OS layer draws on the toolkit's display; the toolkit itself is
    // never opened.
    fl_display = display;
    const Window window = OpenWindow(display);
    if (children && !ChildWindows::Open(window, argv[3])) {
        std::fprintf(stderr, "dunrel_bare: cannot read the windows %s\n", argv[3]);
        return 2;
    }
    CmyRenderer r(window);
    r.ViewWidth = DisplayWidth(display, DefaultScreen(display));
    r.ViewHeight = DisplayHeight(display, DefaultScreen(display));
    r.MakeCurrent();
    r.Init();
    r.StartTick = os::GetTickCount();
    Loop loop(r, display);
    if (!figures) {
        for (;;) loop.Frame();
    }
    FrameProbe::Install();
    if (paced) loop.Pace();
    for (int complexity : {32, 127}) {
        r.Scene_Complexity = complexity;
        loop.For(FrameProbe::kSettle);
        FrameProbe::Start();
        loop.For(FrameProbe::kMeasure);
        FrameProbe::Write(stdout, complexity == 32 ? "c32" : "c127", FrameProbe::Stop());
    }
    SurfaceFigure(r);
    std::fflush(stdout);
    // The figures are out; the teardown is no part of them.
    std::_Exit(0);
}
