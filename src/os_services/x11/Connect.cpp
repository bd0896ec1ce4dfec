// SPDX-License-Identifier: MIT
// Connecting to the X server that DISPLAY names, and telling why it failed:
// no server, a server that refuses this user, a screen the server does not
// have, or no file descriptors left.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "X11.h"

namespace os {

namespace {

// Opens the display with standard error caught: the X library writes a
// refusing server's reason there, which the program says in its own words.
// False when no descriptor is left for the catch.
bool OpenCatchingItsWords(const char* name, Display*& display, std::string& said) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved < 0) {
        close(ends[0]);
        close(ends[1]);
        return false;
    }
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    lastWords = saved;  // the server dying meanwhile is still said
    display = XOpenDisplay(name);
    dup2(saved, STDERR_FILENO);
    lastWords = STDERR_FILENO;
    close(saved);
    char buffer[512];
    ssize_t got;
    while ((got = read(ends[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, static_cast<std::size_t>(got));
    close(ends[0]);
    while (!said.empty() && static_cast<unsigned char>(said.back()) <= ' ') said.pop_back();
    return true;
}

// Whether `count` more descriptors could be opened now.
bool DescriptorsLeft(int count) {
    int opened[8];
    int n = 0;
    while (n < count && (opened[n] = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0)) >= 0) ++n;
    for (int i = 0; i < n; ++i) close(opened[i]);
    return n == count;
}

// Where a display name's screen number starts (":1.2" at the "2"), npos
// for a name without one.
std::size_t ScreenAt(const std::string& name) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string::npos) return std::string::npos;
    const std::size_t dot = name.find('.', colon);
    return dot == std::string::npos ? dot : dot + 1;
}

// Whether the server answers on the name's display without its screen part:
// then the screen is what it lacks.
bool AnswersWithoutScreen(const std::string& name, std::size_t screenAt) {
    Display* display = nullptr;
    std::string said;
    const std::string bare = name.substr(0, screenAt - 1);
    if (!OpenCatchingItsWords(bare.c_str(), display, said) || display == nullptr) return false;
    XCloseDisplay(display);
    return true;
}

Display* NoScreen(const std::string& name, std::size_t screenAt) {
    const std::string screen = screenAt == std::string::npos ? "" : name.substr(screenAt);
    SetLastError(ErrorNoDisplay, DisplayRefused(DisplayRefusal::NoScreen, screen));
    return nullptr;
}

}  // namespace

Display* ConnectToDisplay() {
    Display* display = nullptr;
    std::string said;
    const char* named = std::getenv("DISPLAY");
    const std::string name = named ? named : "";
    const std::size_t screenAt = ScreenAt(name);
    const bool caught = OpenCatchingItsWords(nullptr, display, said);
    if (display != nullptr) {
        // Xlib takes any number, a negative one too, and a toolkit that
        // believes it indexes outside the screens.
        const int screen = DefaultScreen(display);
        if (screen >= 0 && screen < ScreenCount(display)) return display;
        XCloseDisplay(display);
        return NoScreen(name, screenAt);
    }
    if (caught && screenAt != std::string::npos && said.empty() && AnswersWithoutScreen(name, screenAt))
        return NoScreen(name, screenAt);
    // The catch and the connection (its socket, the authority file) take a
    // few descriptors at once. Short of them, a server that seemed to refuse
    // the user was only sent no authority.
    if (!caught || !DescriptorsLeft(5)) {
        SetLastError(ErrorNoDisplay, DisplayRefused(DisplayRefusal::NoResources, std::strerror(EMFILE)));
        return nullptr;
    }
    if (!said.empty())
        SetLastError(ErrorNoDisplay, DisplayRefused(DisplayRefusal::NotAuthorised, said));
    else
        SetLastError(ErrorNoDisplay, DisplayRefused(DisplayRefusal::NoServer, ""));
    return nullptr;
}

}  // namespace os
