// SPDX-License-Identifier: MIT
// FLTK's own messages reach the user as one line of the program's.
#include <FL/Fl.H>
#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "Forms.h"

namespace {

// One body serves two processes: the parent starts a child and checks its exit code and output,
// and the child, where InChild() is true, goes on to raise the error.
TEST(ToolkitMessages, AFatalErrorIsTheProgramsLineAndStatusOne) {
    if (!InChild()) {
        const ChildResult child = RunTestInChild("");
        EXPECT_EQ(child.exitCode, 1) << child.output;
        EXPECT_NE(child.output.find("dunrel: the windows cannot be drawn (Unable to find fonts. 42)\n"),
                  std::string::npos)
            << child.output;
        return;
    }
    forms::Application->Initialize();
    Fl::fatal("Unable to find fonts. %d\n", 42);
}

TEST(ToolkitMessages, AnErrorIsTheProgramsLine) {
    if (!InChild()) {
        const ChildResult child = RunTestInChild("");
        EXPECT_EQ(child.exitCode, 0) << child.output;
        EXPECT_NE(child.output.find("dunrel: the window toolkit failed (a %n stays text)\n"),
                  std::string::npos)
            << child.output;
        return;
    }
    forms::Application->Initialize();
    // The argument is itself "%n", so the message may be formatted only once: a second pass would
    // read it as a conversion instead of text.
    Fl::error("a %s stays text\n", "%n");
}

}  // namespace
