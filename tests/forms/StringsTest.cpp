// SPDX-License-Identifier: MIT
// TStrings, the line list behind memos: its indexing, its text and the
// change notices a memo's list writes through with.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Strings.h"

namespace {

using forms::TStrings;

// Records what a memo's list would write through.
struct Recording : TStrings {
    std::vector<std::string> notices;
    void Changed() override { notices.push_back("all: " + Text()); }
    void LineChanged(int i) override { notices.push_back(std::to_string(i) + ": " + Get(i)); }
};

TEST(TStrings, LinesAreReadAndReplacedByIndexAndJoinedWithoutATrailingBreak) {
    Recording lines;
    EXPECT_EQ(lines.Text(), "");
    lines.Assign({"first", "", "third"});
    lines.Put(1, "second");
    lines.Add("fourth");
    EXPECT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines[1], "second");
    EXPECT_EQ(lines.Text(), "first\nsecond\nthird\nfourth");
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(lines.notices, (std::vector<std::string>{"all: first\n\nthird", "1: second",
                                                       "all: first\nsecond\nthird\nfourth", "all: "}));
}

TEST(TStrings, AnIndexOutsideTheLinesThrowsAndChangesNothing) {
    Recording lines;
    lines.Assign({"only"});
    lines.notices.clear();
    for (int i : {-1, 1, 100}) {
        EXPECT_THROW(lines.Get(i), std::out_of_range) << i;
        EXPECT_THROW(lines.Put(i, "x"), std::out_of_range) << i;
    }
    EXPECT_EQ(lines.Text(), "only");
    EXPECT_TRUE(lines.notices.empty());
}

}  // namespace
