// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "Listing.h"
#include "SysUtils.h"

using namespace listing;

namespace {

// Lets a handler's line be compared with the initial one by content, whatever the spacing. Only
// the space character is removed, and from a copy, since s is passed by value.
std::string WithoutBlanks(std::string s) {
    std::erase(s, ' ');
    return s;
}

// Calls the change function that belongs to a bar's handler, so the tests can walk through all
// designs without a window. The tag is passed on where several bars share a handler and tells
// which element is meant. There is no default case, so a compiler can warn when a new handler is
// not listed.
LineChange Apply(const ScrollBarDesign& bar, int p) {
    switch (bar.handler) {
    case Handler::Complexity: return ComplexityChange(p);
    case Handler::Ambient: return AmbientChange(p, bar.tag);
    case Handler::Diffuse: return DiffuseChange(p, bar.tag);
    case Handler::Specular: return SpecularChange(p, bar.tag);
    case Handler::Position: return PositionChange(p, bar.tag);
    case Handler::PositionW: return PositionWChange(p);
    case Handler::Direction: return DirectionChange(p, bar.tag);
    case Handler::SpotCutoff: return SpotCutoffChange(p);
    case Handler::SpotExponent: return SpotExponentChange(p);
    case Handler::ConstantAtt: return ConstantAttChange(p);
    case Handler::LinearAtt: return LinearAttChange(p);
    case Handler::QuadraticAtt: return QuadraticAttChange(p);
    }
    // Reached only when the handler is none of the values above.
    return {};
}

// Puts the global decimal separator back after each test, so that a comma set in one does not
// reach the next.
class ListingNumbers : public ::testing::Test {
protected:
    void TearDown() override { forms::FormatSettings.DecimalSeparator = '.'; }
};

}  // namespace

TEST(Listing, IntegerText) {
    EXPECT_EQ(IntegerText(0), "0");
    EXPECT_EQ(IntegerText(127), "127");
    EXPECT_EQ(IntegerText(-200), "-200");
}

TEST_F(ListingNumbers, ShortDecimalText) {
    struct Case {
        long double value;
        const char* text;
    };
    // Numbers keep four significant digits and lose trailing zeros: 1.23456 gives 1.235, 123456
    // gives 123500, and 9.99951 rounds up to 10.00 and is written 10. Negative zero shows no sign,
    // and small values such as 0.00012 stay out of exponent notation.
    const Case cases[] = {
        {0.0L, "0"},      {-0.0L, "0"},          {1.0L, "1"},
        {-1.0L, "-1"},    {0.1L, "0.1"},         {-0.4L, "-0.4"},
        {0.08L, "0.08"},  {0.001L, "0.001"},     {12.3L, "12.3"},
        {60.0L, "60"},    {-20.0L, "-20"},       {4.999L, "4.999"},
        {59.9L, "59.9"},  {0.00012L, "0.00012"}, {1.23456L, "1.235"},
        {9.99951L, "10"}, {123456.0L, "123500"}, {-0.000049L, "-0.000049"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortDecimalText(c.value), c.text) << static_cast<double>(c.value);
}

TEST_F(ListingNumbers, ShortDecimalTextWritesTheFormSeparatorNotTheLocales) {
    forms::FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(ShortDecimalText(-0.4L), "-0,4");
    EXPECT_EQ(ShortDecimalText(0.001L), "0,001");
    // A whole number has no fraction left to write, so no separator appears whatever the setting.
    EXPECT_EQ(ShortDecimalText(5.0L), "5");
    // The setting reaches the complete listing lines too, not only the bare number.
    EXPECT_EQ(PositionChange(123, 1).text, "  position[1]:= 12,3;");
}

TEST_F(ListingNumbers, HandlerLinesAndValues) {
    // One call and what it must return: p is the bar's position and t its tag.
    struct Case {
        // A plain function pointer, so the functions that take a tag go in directly, and the
        // others through lambdas without captures.
        LineChange (*change)(int, int);
        int p, t;
        int line;
        const char* text;
        long double value;
    };
    // These handlers serve a single bar and take no tag. The lambdas drop the second argument to
    // fit the table's signature, which is why their rows carry a 0 there.
    auto complexity = [](int p, int) { return ComplexityChange(p); };
    auto w = [](int p, int) { return PositionWChange(p); };
    auto cutoff = [](int p, int) { return SpotCutoffChange(p); };
    auto exponent = [](int p, int) { return SpotExponentChange(p); };
    auto constant = [](int p, int) { return ConstantAttChange(p); };
    auto linear = [](int p, int) { return LinearAttChange(p); };
    auto quadratic = [](int p, int) { return QuadraticAttChange(p); };
    const Case cases[] = {
        {complexity, 32, 0, 12, "  Scene_Complexity:= 32;", 32},
        {complexity, 2, 0, 12, "  Scene_Complexity:= 2;", 2},
        {complexity, 127, 0, 12, "  Scene_Complexity:= 127;", 127},
        {complexity, 64, 0, 12, "  Scene_Complexity:= 64;", 64},

        {AmbientChange, 1, 0, 14, "  ambient[0]:= 0.1;", 0.1L},
        {AmbientChange, -10, 1, 15, "  ambient[1]:= -1;", -1},
        {AmbientChange, 10, 2, 16, "  ambient[2]:= 1;", 1},
        {AmbientChange, 0, 3, 17, "  ambient[3]:= 0;", 0},

        {DiffuseChange, 8, 0, 21, "  diffuse[0]:= 0.8;", 0.8L},
        {DiffuseChange, -4, 1, 22, "  diffuse[1]:= -0.4;", -0.4L},
        {DiffuseChange, -10, 2, 23, "  diffuse[2]:= -1;", -1},
        {DiffuseChange, 10, 3, 24, "  diffuse[3]:= 1;", 1},

        {SpecularChange, 10, 0, 28, "  specular[0]:= 1;", 1},
        {SpecularChange, -10, 1, 29, "  specular[1]:= -1;", -1},
        {SpecularChange, 3, 2, 30, "  specular[2]:= 0.3;", 0.3L},
        {SpecularChange, 10, 3, 31, "  specular[3]:= 1;", 1},

        {PositionChange, 100, 0, 35, "  position[0]:= 10;", 10},
        {PositionChange, 123, 1, 36, "  position[1]:= 12.3;", 12.3L},
        {PositionChange, -200, 2, 37, "  position[2]:= -20;", -20},
        {PositionChange, 600, 0, 35, "  position[0]:= 60;", 60},
        {PositionChange, -1, 1, 36, "  position[1]:= -0.1;", -0.1L},

        {w, 1, 0, 38, "  position[3]:= 1;", 1},
        {w, 0, 0, 38, "  position[3]:= 0;", 0},

        {DirectionChange, -100, 0, 42, "  direction[0]:= -1;", -1},
        {DirectionChange, 100, 1, 43, "  direction[1]:= 1;", 1},
        {DirectionChange, 0, 2, 44, "  direction[2]:= 0;", 0},
        {DirectionChange, 5, 0, 42, "  direction[0]:= 0.05;", 0.05L},
        {DirectionChange, -37, 2, 44, "  direction[2]:= -0.37;", -0.37L},

        {cutoff, 91, 0, 48, "  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);", 180},
        {cutoff, 90, 0, 48, "  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 90);", 90},
        {cutoff, 0, 0, 48, "  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 0);", 0},
        {cutoff, 45, 0, 48, "  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 45);", 45},

        {exponent, 0, 0, 49, "  glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0);", 0},
        {exponent, 128, 0, 49, "  glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 128);", 128},
        {exponent, 7, 0, 49, "  glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 7);", 7},

        {constant, 500, 0, 51, "  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 0.5);", 0.5L},
        {constant, 0, 0, 51, "  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 0);", 0},
        {constant, 5000, 0, 51, "  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 5);", 5},
        {constant, 4999, 0, 51, "  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 4.999);", 4.999L},

        {linear, 80, 0, 53, "  glLightf(GL_LIGHT0,GL_LINEAR_ATTENUATION, 0.08);", 0.08L},
        {linear, 0, 0, 53, "  glLightf(GL_LIGHT0,GL_LINEAR_ATTENUATION, 0);", 0},
        {linear, 1000, 0, 53, "  glLightf(GL_LIGHT0,GL_LINEAR_ATTENUATION, 1);", 1},
        {linear, 250, 0, 53, "  glLightf(GL_LIGHT0,GL_LINEAR_ATTENUATION, 0.25);", 0.25L},

        {quadratic, 1, 0, 55, "  glLightf(GL_LIGHT0,GL_QUADRATIC_ATTENUATION, 0.001);", 0.001L},
        {quadratic, 0, 0, 55, "  glLightf(GL_LIGHT0,GL_QUADRATIC_ATTENUATION, 0);", 0},
        {quadratic, 500, 0, 55, "  glLightf(GL_LIGHT0,GL_QUADRATIC_ATTENUATION, 0.5);", 0.5L},
        {quadratic, 123, 0, 55, "  glLightf(GL_LIGHT0,GL_QUADRATIC_ATTENUATION, 0.123);", 0.123L},
    };
    for (const auto& c : cases) {
        const LineChange change = c.change(c.p, c.t);
        EXPECT_EQ(change.line, c.line) << c.text;
        EXPECT_EQ(change.text, c.text);
        // What the renderer ends up with is the single-precision value.
        EXPECT_EQ(static_cast<float>(change.value), static_cast<float>(c.value)) << c.text;
    }
}

// What each bar reaches, in the units of the parameter it sets: from its
// lowest position, by one step, to its highest.
TEST(Listing, EachBarSpansItsParametersRange) {
    // The limits and the step are in the parameter's own units, not in bar positions.
    struct Range {
        Handler handler;
        float low, step, high;
    };
    const Range ranges[] = {
        {Handler::Complexity, 2, 1, 127},   {Handler::Ambient, -1, 0.1f, 1},
        {Handler::Diffuse, -1, 0.1f, 1},    {Handler::Specular, -1, 0.1f, 1},
        {Handler::Position, -20, 0.1f, 60}, {Handler::PositionW, 0, 1, 1},
        {Handler::Direction, -1, 0.01f, 1}, {Handler::SpotCutoff, 0, 1, 180},  // 91 to 179 skipped
        {Handler::SpotExponent, 0, 1, 128}, {Handler::ConstantAtt, 0, 0.001f, 5},
        {Handler::LinearAtt, 0, 0.001f, 1}, {Handler::QuadraticAtt, 0, 0.001f, 0.5f},
    };
    for (const auto& bar : ScrollBars()) {
        SCOPED_TRACE(bar.name);
        // Bars that share a handler share a row, so the table needs one row for each handler and
        // not one for each bar.
        const auto range = std::find_if(std::begin(ranges), std::end(ranges),
                                        [&](const Range& r) { return r.handler == bar.handler; });
        // Must stop the test here, because the lines below read through the iterator.
        ASSERT_NE(range, std::end(ranges));
        const long double low = Apply(bar, bar.min).value;
        EXPECT_EQ(static_cast<float>(low), range->low);
        // The ends are compared exactly but the step is not: it is a difference such as -0.9 -
        // (-1), where rounding may leave the last bits off 0.1.
        EXPECT_FLOAT_EQ(static_cast<float>(Apply(bar, bar.min + 1).value - low), range->step);
        // For the cutoff the highest position, 91, gives 180, so this also covers the jump at the
        // end of that bar.
        EXPECT_EQ(static_cast<float>(Apply(bar, bar.max).value), range->high);
    }
}

// Until the user moves a bar, its start position and the listing must tell
// the same story, and the bar must lie on the line it rewrites.
TEST(Listing, EachBarStartsAtTheValueItsLineShowsAndLiesOnThatLine) {
    const auto& lines = InitialLines();
    for (const auto& bar : ScrollBars()) {
        SCOPED_TRACE(bar.name);
        // Asks the handler what it would write at the start position, without moving a real bar.
        const LineChange change = Apply(bar, bar.position);
        // This check and the next keep the index valid before the line is looked up.
        ASSERT_GE(change.line, 0);
        ASSERT_LT(change.line, static_cast<int>(lines.size()));
        // Blanks are left out of the comparison because the listing may align its values where a
        // handler writes a single space.
        EXPECT_EQ(WithoutBlanks(change.text), WithoutBlanks(lines[change.line]));

        const bool attenuation = bar.handler == Handler::ConstantAtt || bar.handler == Handler::LinearAtt ||
                                 bar.handler == Handler::QuadraticAtt;
        // The attenuation bars do not cover the line they rewrite but lie on the one below, which
        // has to be empty; the check at the end of the loop makes sure of that.
        const int row = change.line + (attenuation ? 1 : 0);
        // The bar's middle falls on the line's 13-pixel band.
        const int lineTop = 3 + 13 * row;
        // Twice the middle, so that an odd height needs no rounding: a top of 160 and a height of
        // 11 give 331 for 165.5. The limits below are doubled to match.
        const int middle2 = 2 * bar.top + bar.height;
        EXPECT_GE(middle2, 2 * lineTop);
        EXPECT_LT(middle2, 2 * (lineTop + 13));
        if (attenuation) {
            EXPECT_EQ(lines[row], "");
        }
    }
}

// Whatever position a bar reaches, its line shows its value as a plain
// decimal, never in exponent notation, and nothing is lost in the text.
TEST(Listing, EveryPositionOfEveryBarShowsItsValueAsAPlainNumber) {
    // An optional minus, a whole part without leading zeros, and a fraction that must not end in
    // zero. So 60 and 0.05 match, while 0.50, "1." and 1E-3 do not.
    const std::regex plain(R"(-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?)");
    for (const auto& bar : ScrollBars()) {
        // Tries each whole position with both ends included, since a rounding error may show at a
        // single one only.
        for (int p = bar.min; p <= bar.max; ++p) {
            const LineChange change = Apply(bar, p);
            const auto& text = change.text;
            // The number is the text after the last blank, up to the closing bracket or semicolon:
            // "GL_SPOT_CUTOFF, 90);" gives 90 and "ambient[0]:= 0.1;" gives 0.1. A handler that
            // wrote a blank behind its number would break this.
            const auto from = text.rfind(' ') + 1;
            const auto to = text.find_first_of(");", from);
            const std::string number = text.substr(from, to - from);
            // Asserting ends the test at the first bad position, where an expectation could repeat
            // the message for thousands of them.
            ASSERT_TRUE(std::regex_match(number, plain)) << text;
            // Compares in full long double precision, with no tolerance: the text, read back, must
            // give the very value the handler returned. That holds only while four significant
            // digits are enough for every position, as for 4999, written as 4.999.
            ASSERT_EQ(std::stold(number), change.value) << text;
        }
    }
}
