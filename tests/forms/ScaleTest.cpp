// SPDX-License-Identifier: MIT
// The layout's scale: where it comes from and how design pixels become the
// device's.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Scale.h"

namespace {

using forms::ChooseScale;

TEST(Scale, DpiRoundsToTheNearestQuarterNeverBelowOne) {
    struct Case {
        double dpi, scale;
    } cases[] = {
        {96, 1},  {192, 2},    {144, 1.5}, {120, 1.25}, {168, 1.75}, {288, 3},  // the usual settings
        {100, 1}, {108, 1.25}, {107.9, 1}, {130, 1.25}, {132, 1.5},             // around a quarter's middle
        {72, 1},  {0, 1},      {-96, 1},                                        // never below one
        {384, 4}, {480, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(forms::ScaleForDpi(c.dpi), c.scale) << c.dpi << " dpi";
}

TEST(Scale, AnOverrideIsANumberFromOneToFour) {
    struct Case {
        const char* text;
        double scale;  // 0: not a scale
    } cases[] = {
        {"1", 1},   {"2", 2},  {"1.5", 1.5}, {"4", 4},   {"1.3", 1.25}, {"2.9", 3},
        {"abc", 0}, {"0", 0},  {"100", 0},   {"0.5", 0}, {"4.1", 0},    {"", 0},
        {"2x", 0},  {" 2", 0}, {"nan", 0},   {"inf", 0}, {"-2", 0},     {"1,5", 0},
    };
    for (const Case& c : cases) {
        auto scale = forms::ParseScale(c.text);
        if (c.scale == 0)
            EXPECT_FALSE(scale) << '"' << c.text << '"';
        else
            EXPECT_EQ(scale.value_or(0), c.scale) << '"' << c.text << '"';
    }
}

TEST(Scale, TheOverrideComesFirstThenTheDpiThenTheWholeScale) {
    struct Case {
        const char* override;
        double dpi;
        const char* whole;
        double scale;
    } cases[] = {
        {"3", 192, "2", 3},        // the user's word over the desktop's
        {nullptr, 192, "3", 2},    // the dpi over GDK_SCALE
        {nullptr, 0, "2", 2},      // GDK_SCALE where there is no dpi
        {nullptr, 0, nullptr, 1},  // nothing said at all
        {nullptr, 96, "2", 1},     // the desktop said 96: that is its answer
        {nullptr, 72, "2", 1},     // a low density leaves the design as it is
        {nullptr, 395, "2", 4},    // the largest dpi that gives 4
        {nullptr, 0, "4", 4},
    };
    for (const Case& c : cases) {
        std::string complaint;
        EXPECT_EQ(ChooseScale(c.override, c.dpi, c.whole, complaint), c.scale)
            << (c.override ? c.override : "-") << ", " << c.dpi << " dpi, " << (c.whole ? c.whole : "-");
        EXPECT_EQ(complaint, "");
    }
}

TEST(Scale, ANonsenseOverrideGivesOneAndSaysSo) {
    for (const char* text : {"abc", "0", "100"}) {
        std::string complaint;
        EXPECT_EQ(ChooseScale(text, 192, "2", complaint), 1) << text;
        EXPECT_NE(complaint.find("DUNREL_SCALE"), std::string::npos) << complaint;
        EXPECT_NE(complaint.find(text), std::string::npos) << complaint;
        EXPECT_EQ(complaint.find('\n'), std::string::npos) << "one line: " << complaint;
    }
}

// Each source by one rule: a scale from 1 to 4, or 1 and a line that names it.
TEST(Scale, EverySourceOutOfRangeGivesOneAndSaysSo) {
    struct Case {
        double dpi;
        const char* whole;
        const char* names;
    } cases[] = {
        {396, nullptr, "Xft.dpi"},  // the first dpi that rounds above 4
        {960, nullptr, "Xft.dpi"},
        {1e6, nullptr, "Xft.dpi"},
        {1e21, nullptr, "Xft.dpi"},  // 22 digits: past any int once scaled
        {HUGE_VAL, nullptr, "Xft.dpi"},
        {0, "5", "GDK_SCALE"},
        {0, "1000", "GDK_SCALE"},
        {0, "2147483647", "GDK_SCALE"},
        {0, "99999999999999999999", "GDK_SCALE"},
        {0, "1.5", "GDK_SCALE"},
        {0, "0", "GDK_SCALE"},
        {0, "two", "GDK_SCALE"},
    };
    for (const Case& c : cases) {
        std::string complaint;
        EXPECT_EQ(ChooseScale(nullptr, c.dpi, c.whole, complaint), 1) << c.dpi << ", " << c.whole;
        EXPECT_NE(complaint.find(c.names), std::string::npos) << complaint;
        EXPECT_EQ(complaint.find('\n'), std::string::npos) << "one line: " << complaint;
    }
}

TEST(Scale, EdgesAreScaledAndComeBackUnchanged) {
    struct Case {
        int design;
        double scale;
        int device;
    } cases[] = {
        {0, 2, 0},    {13, 2, 26},   {41, 2, 82},   {928, 1, 928},     {-7, 1, -7},
        {1, 1.5, 2},  {3, 1.5, 5},   {13, 1.5, 20}, {2560, 1.5, 3840}, {1, 1.25, 1},
        {2, 1.25, 3}, {9, 1.25, 11}, {-3, 1.5, -4}, {1, 1.75, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forms::Scaled(c.design, c.scale), c.device) << c.design << " at " << c.scale;
        EXPECT_EQ(forms::Unscaled(c.device, c.scale), c.design) << c.device << " at " << c.scale;
    }
    // Every design coordinate survives the way there and back at every quarter.
    for (double scale = 1; scale <= 4; scale += 0.25)
        for (int x = -50; x <= 4000; ++x)
            ASSERT_EQ(forms::Unscaled(forms::Scaled(x, scale), scale), x) << scale;
}

TEST(Scale, ASpanEndsWhereItsEndEdgeIsScaled) {
    struct Case {
        int start, length;
        double scale;
        int device;
    } cases[] = {
        {0, 9, 2, 18},         {576, 353, 1, 353},   // a bar's thickness; scale 1 changes nothing
        {2207, 353, 1.5, 529}, {2503, 57, 1.5, 85},  // flush with a 2560-unit form's edge: ends at 3840
        {0, 57, 1.5, 86},      {1, 1, 1.25, 2},     {0, 1, 1.25, 1},  // a bevel: whole pixels
        {5, 0, 1.5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forms::ScaledLength(c.start, c.length, c.scale), c.device)
            << c.start << "+" << c.length << " at " << c.scale;
    // Neighbours stay neighbours: spans laid end to end cover their whole in device pixels.
    for (double scale : {1.25, 1.5, 1.75}) {
        int sum = 0;
        for (int start = 3; start < 3 + 13 * 59; start += 13) sum += forms::ScaledLength(start, 13, scale);
        EXPECT_EQ(sum, forms::ScaledLength(3, 13 * 59, scale)) << scale;
    }
}

}  // namespace
