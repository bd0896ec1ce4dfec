// SPDX-License-Identifier: MIT
// The X display shared with the toolkit, X error trapping, and the loss of the server.
#include <X11/Xresource.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "X11.h"

namespace os {

volatile sig_atomic_t lastWords = STDERR_FILENO;

namespace {

int trappedError = 0;

int TrapHandler(Display*, XErrorEvent* event) {
    if (trappedError == 0) trappedError = event->error_code;
    return 0;
}

// The display's socket, -1 while none is open.
volatile sig_atomic_t connection = -1;

// Whether the server has closed the connection. The socket says so as soon
// as the server has gone, even while events it sent before lie unread.
bool ConnectionClosed() {
    const int fd = connection;
    if (fd < 0) return false;
    pollfd watched{fd, POLLIN | POLLRDHUP, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
}

[[noreturn]] void EndSaying(const char* message, std::size_t length) {
    ssize_t written = write(lastWords, message, length);
    (void)written;
    _exit(1);
}

[[noreturn]] void EndConnectionLost() {
    static const char message[] = "dunrel: the connection to the X server was lost.\n";
    EndSaying(message, sizeof message - 1);
}

// The server went away. Xlib's default would run exit(), whose handlers may
// touch the dead connection or wait on the render thread; end at once
// instead. A connection that fails while the server still holds it open
// failed on this side: the X library could not get the memory it needed.
int ConnectionLost(Display*) {
    static const char failed[] =
        "dunrel: the connection to the X server failed: the program is short of memory.\n";
    if (connection >= 0 && !ConnectionClosed()) EndSaying(failed, sizeof failed - 1);
    EndConnectionLost();
}

struct sigaction previousSegv, previousBus;

// Mesa's GLX follows a reply that never came when the server is gone, and
// faults. A fault while the connection is closed is that loss; any other
// fault goes on to the handler before ours, or the default, as it came.
void FaultHandler(int signal, siginfo_t* info, void*) {
    if (ConnectionClosed()) EndConnectionLost();
    sigaction(signal, signal == SIGSEGV ? &previousSegv : &previousBus, nullptr);
    // A fault of the processor repeats when the handler returns; a signal
    // sent by someone is sent again.
    if (info->si_code <= 0) raise(signal);
}

void InstallFaultHandler() {
    struct sigaction action {};
    action.sa_sigaction = FaultHandler;
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &previousSegv);
    sigaction(SIGBUS, &action, &previousBus);
}

// GLX's errors for a drawable or window that is gone, as offsets from the
// extension's first error code (GLX protocol); -1 while unknown.
constexpr int kGlxBadDrawable = 2;
constexpr int kGlxBadWindow = 12;
int glxErrorBase = -1;

bool NamesAGoneWindow(const XErrorEvent& event) {
    int code = event.error_code;
    if (code == BadWindow || code == BadDrawable) return true;
    return glxErrorBase >= 0 &&
           (code == glxErrorBase + kGlxBadDrawable || code == glxErrorBase + kGlxBadWindow);
}

[[noreturn]] void DestroyedFromOutside() {
    static const char message[] = "dunrel: the window was destroyed from outside the program.\n";
    EndSaying(message, sizeof message - 1);
}

Toolkit* toolkit = nullptr;
// The connection the layer keeps itself while no toolkit shares one.
Display* ownConnection = nullptr;

// The toolkit forgets a window before it destroys it itself, so a top-level
// window it still knows that the server reports destroyed went by another client.
void WatchDestroyed(const XEvent& event) {
    if (event.type == DestroyNotify && event.xdestroywindow.event == event.xdestroywindow.window) {
        ToolkitWindow* window = toolkit->Find(event.xdestroywindow.window);
        if (window && toolkit->IsTopLevel(window)) DestroyedFromOutside();
    }
}

// The program never draws into a window it has destroyed itself, so a
// window of its own that the server no longer knows was destroyed by
// another client: nothing can be shown any more. Say so in one line and end,
// instead of Xlib's dump of the failed request. Handlers may make no
// requests, so the window is looked up in the toolkit's own list. Any other
// error outside a trap ends the program as Xlib's own handler would, in a
// line of the program's.
int ProgramErrors(Display* display, XErrorEvent* event) {
    if (toolkit && toolkit->Find(event->resourceid) != nullptr && NamesAGoneWindow(*event))
        DestroyedFromOutside();
    char error[128] = "";
    XGetErrorText(display, event->error_code, error, sizeof error);
    char message[256];
    const int length =
        std::snprintf(message, sizeof message,
                      "dunrel: the X server refused a request of the program's (%s, request %d.%d).\n", error,
                      event->request_code, event->minor_code);
    if (length > 0)
        EndSaying(message, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof message - 1));
    _exit(1);
}

// What the program watches on the display, once, whoever opened it. The
// toolkit, opening the display itself, may set handlers of its own: ours come back.
void Watch(Display* display) {
    static bool watching = false;
    if (watching) return;
    watching = true;
    XSetIOErrorHandler(ConnectionLost);
    XSetErrorHandler(ProgramErrors);
    connection = ConnectionNumber(display);
    if (toolkit) toolkit->WatchEvents(WatchDestroyed);
    int opcode, firstEvent, firstError;
    if (XQueryExtension(display, "GLX", &opcode, &firstEvent, &firstError)) glxErrorBase = firstError;
}

// Xlib builds a display's resource database at the first XGetDefault and
// keeps it, but where no resources are set anywhere it keeps none and reads
// the resource files again at every later call, a dozen of them when Xft
// opens its first font. An empty database answers those calls the same.
void KeepResourceDatabase(Display* display) {
    XGetDefault(display, "dunrel", "");
    if (XrmGetDatabase(display) == nullptr) XrmSetDatabase(display, XrmGetStringDatabase(""));
}

}  // namespace

// Xlib's handlers are the process's, not a display's: set before any code
// opens the display, whoever opens it, the connection's loss is the
// program's one line from the first request on.
void InstallProcessHandlers() {
    XSetIOErrorHandler(ConnectionLost);
    XSetErrorHandler(ProgramErrors);
    InstallFaultHandler();
    // Xlib writes to its socket without MSG_NOSIGNAL: a write after the
    // server went would end the program on SIGPIPE without a word.
    // Ignored, the write fails and Xlib reports the loss as above.
    signal(SIGPIPE, SIG_IGN);
}

void UseToolkit(Toolkit& shared) { toolkit = &shared; }

Toolkit* SharedToolkit() { return toolkit; }

Display* OpenDisplay() {
    Display* display = toolkit ? toolkit->Connection() : ownConnection;
    if (display == nullptr) {
        // A toolkit's own attempt may end the process when there is no
        // server (FLTK's does); open it here so the failure can be reported.
        display = ConnectToDisplay();
        if (display == nullptr) return nullptr;
        KeepResourceDatabase(display);
        if (toolkit)
            toolkit->AdoptConnection(display);
        else
            ownConnection = display;
    }
    Watch(display);
    return display;
}

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);
    trappedError = 0;
    previous_ = XSetErrorHandler(TrapHandler);
}

XErrorTrap::~XErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
}

int XErrorTrap::Error() {
    XSync(display_, False);
    return trappedError;
}

}  // namespace os
