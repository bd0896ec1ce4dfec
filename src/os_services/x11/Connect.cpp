// SPDX-License-Identifier: MIT
// Connecting to the X server that DISPLAY names, and telling why it failed:
// no server, a server that refuses this user, or no file descriptors left.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "X11.h"

namespace os {

namespace {

// Opens the display with standard error caught: the X library writes a
// refusing server's reason there, which the program says in its own words.
// False when no descriptor is left for the catch.
bool OpenCatchingItsWords(Display*& display, std::string& said) {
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
    display = XOpenDisplay(nullptr);
    dup2(saved, STDERR_FILENO);
    lastWords = STDERR_FILENO;
    close(saved);
    char buffer[512];
    ssize_t got;
    while ((got = read(ends[0], buffer, sizeof buffer)) > 0) said.append(buffer, static_cast<std::size_t>(got));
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

}  // namespace

Display* ConnectToDisplay() {
    Display* display = nullptr;
    std::string said;
    const bool caught = OpenCatchingItsWords(display, said);
    if (display != nullptr) return display;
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
