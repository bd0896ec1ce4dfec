#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Listing.h"
#include "SysUtils.h"

using namespace listing;

namespace {

// The listing's lines; "~" stands for a trailing blank so that none can go
// missing unseen.
const char* const kInitial[] = {
    "var position, direction,~",
    "      ambient, diffuse, specular: TVector4f;",
    "",
    "procedure Init;",
    "begin",
    "  glEnable(GL_LIGHTING);",
    "  glEnable(GL_LIGHT0);",
    "  Scene_Init;",
    "end;",
    "",
    "procedure Render;",
    "begin",
    "  Scene_Complexity:= 32;",
    "",
    "  ambient[0]:=0.1;~",
    "  ambient[1]:=0.1;~",
    "  ambient[2]:=0.1;~",
    "  ambient[3]:=0.1;",
    "",
    "  glLightfv(GL_LIGHT0,GL_AMBIENT,@ambient[0]);",
    "",
    "  diffuse[0]:=0.8;~",
    "  diffuse[1]:=0.8;~",
    "  diffuse[2]:=0.8;~",
    "  diffuse[3]:=0.8;",
    "",
    "  glLightfv(GL_LIGHT0,GL_DIFFUSE,@diffuse[0]);",
    "",
    "  specular[0]:=1;",
    "  specular[1]:=1;",
    "  specular[2]:=1;",
    "  specular[3]:=1;",
    "",
    "  glLightfv(GL_LIGHT0,GL_SPECULAR,@specular[0]);",
    "",
    "  position[0]:= 10;~",
    "  position[1]:= 5;",
    "  position[2]:= 10;~~~",
    "  position[3]:= 1;",
    "",
    "  glLightfv(GL_LIGHT0,GL_POSITION,@position[0]);",
    "",
    "  direction[0]:= -1;~",
    "  direction[1]:= 0;~",
    "  direction[2]:= 0;~",
    "",
    "  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION,@direction[0]);",
    "",
    "  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);",
    "  glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0);",
    "",
    "  glLightf(GL_LIGHT0,GL_CONSTANT_ATTENUATION, 0.5);",
    "",
    "  glLightf(GL_LIGHT0,GL_LINEAR_ATTENUATION, 0.08);",
    "",
    "  glLightf(GL_LIGHT0,GL_QUADRATIC_ATTENUATION, 0.001);",
    "",
    "  Scene_Draw;",
    "end;",
};

std::string Expand(std::string s) {
    for (char& c : s)
        if (c == '~') c = ' ';
    return s;
}

std::string WithoutBlanks(std::string s) {
    std::erase(s, ' ');
    return s;
}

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
    return {};
}

class ListingNumbers : public ::testing::Test {
protected:
    void TearDown() override { forms::FormatSettings.DecimalSeparator = '.'; }
};

}  // namespace

TEST(Listing, InitialLinesMatchTheListingExactly) {
    const auto& lines = InitialLines();
    ASSERT_EQ(lines.size(), std::size(kInitial));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], Expand(kInitial[i])) << "line " << i;
}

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
    EXPECT_EQ(ShortDecimalText(5.0L), "5");
    EXPECT_EQ(PositionChange(123, 1).text, "  position[1]:= 12,3;");
}

TEST_F(ListingNumbers, HandlerLinesAndValues) {
    struct Case {
        LineChange (*change)(int, int);
        int p, t;
        int line;
        const char* text;
        long double value;
    };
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

TEST(Listing, ScrollBarsMatchTheirDesign) {
    struct Expected {
        const char* name;
        int tag, min, max, position, left, top, width, height;
        int ctl3d;  // -1: from the parent
    };
    const Expected expected[] = {
        {"sDIM", 0, 2, 127, 32, 128, 159, 97, 9, 0},     {"sAMB0", 0, -10, 10, 1, 99, 186, 97, 9, 1},
        {"sAMB1", 1, -10, 10, 1, 99, 199, 97, 9, -1},    {"sAMB2", 2, -10, 10, 1, 99, 212, 97, 9, -1},
        {"sAMB3", 3, -10, 10, 1, 99, 225, 97, 9, -1},    {"sDIF0", 0, -10, 10, 8, 99, 274, 97, 9, 1},
        {"sDIF1", 1, -10, 10, 8, 99, 287, 97, 9, -1},    {"sDIF2", 2, -10, 10, 8, 99, 300, 97, 9, -1},
        {"sDIF3", 3, -10, 10, 8, 99, 313, 97, 9, -1},    {"sSPE0", 0, -10, 10, 10, 99, 367, 97, 9, 1},
        {"sSPE1", 1, -10, 10, 10, 99, 380, 97, 9, 1},    {"sSPE2", 2, -10, 10, 10, 99, 393, 97, 9, 1},
        {"sSPE3", 3, -10, 10, 10, 99, 406, 97, 9, 1},    {"sPos0", 0, -200, 600, 100, 99, 458, 97, 9, 1},
        {"sPos1", 1, -200, 600, 50, 99, 471, 97, 9, -1}, {"sPos2", 2, -200, 600, 100, 99, 484, 97, 9, -1},
        {"sPos3", 0, 0, 1, 1, 99, 497, 97, 9, -1},       {"sDir0", 0, -100, 100, -100, 104, 549, 97, 9, 0},
        {"sDir1", 1, -100, 100, 0, 104, 562, 97, 9, -1}, {"sDir2", 2, -100, 100, 0, 104, 575, 97, 9, -1},
        {"sSC", 0, 0, 91, 91, 251, 628, 65, 9, -1},      {"sSE", 0, 0, 128, 0, 251, 641, 65, 9, -1},
        {"sLCA", 0, 0, 5000, 500, 209, 678, 97, 9, -1},  {"sLLA", 0, 0, 1000, 80, 209, 704, 97, 9, -1},
        {"sLQA", 0, 0, 500, 1, 209, 730, 97, 9, -1},
    };
    const auto& bars = ScrollBars();
    ASSERT_EQ(bars.size(), std::size(expected));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto& b = bars[i];
        const auto& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_STREQ(b.name, e.name);
        EXPECT_EQ(b.tag, e.tag);
        EXPECT_EQ(b.min, e.min);
        EXPECT_EQ(b.max, e.max);
        EXPECT_EQ(b.position, e.position);
        EXPECT_EQ(b.left, e.left);
        EXPECT_EQ(b.top, e.top);
        EXPECT_EQ(b.width, e.width);
        EXPECT_EQ(b.height, e.height);
        EXPECT_EQ(b.ctl3d.has_value(), e.ctl3d >= 0);
        if (b.ctl3d && e.ctl3d >= 0) {
            EXPECT_EQ(*b.ctl3d, e.ctl3d == 1);
        }
    }
}

// Until the user moves a bar, its start position and the listing must tell
// the same story, and the bar must lie on the line it rewrites.
TEST(Listing, EachBarStartsAtTheValueItsLineShowsAndLiesOnThatLine) {
    const auto& lines = InitialLines();
    for (const auto& bar : ScrollBars()) {
        SCOPED_TRACE(bar.name);
        const LineChange change = Apply(bar, bar.position);
        ASSERT_GE(change.line, 0);
        ASSERT_LT(change.line, static_cast<int>(lines.size()));
        EXPECT_EQ(WithoutBlanks(change.text), WithoutBlanks(lines[change.line]));

        const bool attenuation = bar.handler == Handler::ConstantAtt || bar.handler == Handler::LinearAtt ||
                                 bar.handler == Handler::QuadraticAtt;
        const int row = change.line + (attenuation ? 1 : 0);
        // The bar's middle falls on the line's 13-pixel band.
        const int lineTop = 3 + 13 * row;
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
    const std::regex plain(R"(-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?)");
    for (const auto& bar : ScrollBars()) {
        for (int p = bar.min; p <= bar.max; ++p) {
            const LineChange change = Apply(bar, p);
            const auto& text = change.text;
            const auto from = text.rfind(' ') + 1;
            const auto to = text.find_first_of(");", from);
            const std::string number = text.substr(from, to - from);
            ASSERT_TRUE(std::regex_match(number, plain)) << text;
            ASSERT_EQ(std::stold(number), change.value) << text;
        }
    }
}
