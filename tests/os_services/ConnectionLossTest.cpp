// SPDX-License-Identifier: MIT
// The X server going away, seen from inside: the program's own line and
// status 1, never Xlib's text or a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <FL/Fl.H>
#include <FL/x.H>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "ChildProcess.h"
#include "OsServices.h"

using testing::HasSubstr;

namespace {

// What a child printed after the gtest line that started its test.
std::string AfterTheStart(const std::string& output) {
    const auto run = output.find("[ RUN      ]");
    const auto line = run == std::string::npos ? run : output.find('\n', run);
    return line == std::string::npos ? output : output.substr(line + 1);
}

void CloseTheConnectionAsTheServerWould(Display* display) { shutdown(ConnectionNumber(display), SHUT_RDWR); }

// Whoever opened the display, losing the server ends the program with its
// own line and status 1: at an Xlib request, and where GLX faults on the
// reply that never came. A fault with the server still there stays a crash.
TEST(Display, LosingTheServerIsTheProgramsLineWhoeverOpenedTheDisplay) {
    const std::string lost = "dunrel: the connection to the X server was lost.\n";
    const char* what = std::getenv("DUNREL_LOSS");
    if (what == nullptr) {
        for (const char* loss : {"request", "fault"}) {
            SCOPED_TRACE(loss);
            const ChildResult child = RunTestInChild(std::string("DUNREL_LOSS=") + loss);
            EXPECT_EQ(child.exitCode, 1) << child.output;
            EXPECT_EQ(AfterTheStart(child.output), lost);
        }
        // Killed by the signal, or reported by a sanitizer's handler.
        const ChildResult crash = RunTestInChild("DUNREL_LOSS=none");
        EXPECT_NE(crash.exitCode, 0) << crash.output;
        EXPECT_THAT(crash.output, testing::Not(HasSubstr(lost)));
        EXPECT_THAT(crash.output, testing::Not(HasSubstr("still running")));
        return;
    }
    fl_open_display();  // FLTK opens the display itself, before the OS layer uses it
    os::GetDC(0);
    // A page no access may touch: a real fault, which the sanitizers let through.
    auto* nowhere =
        static_cast<volatile int*>(mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (std::string(what) == "request") {
        CloseTheConnectionAsTheServerWould(fl_display);
        XSync(fl_display, False);
    } else if (std::string(what) == "fault") {
        CloseTheConnectionAsTheServerWould(fl_display);
        *nowhere = 1;
    } else {
        XSync(fl_display, False);
        *nowhere = 1;
    }
    ADD_FAILURE() << "still running";
}

// A write to a server that has gone fails, so that Xlib can report the
// loss, instead of ending the program on SIGPIPE without a word.
TEST(Display, AWriteToAPeerThatHasGoneFails) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    close(ends[1]);
    errno = 0;
    EXPECT_EQ(write(ends[0], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[0]);
}

}  // namespace
