// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>
#include <string>

#include "FormTexts.h"
#include "Listing.h"
#include "SysUtils.h"

namespace {

// FormatSettings is global, so the separator is put back after each test, also after a failed one.
// Otherwise a comma set here would change the numbers in later tests.
class RateAndSeparator : public ::testing::Test {
protected:
    void TearDown() override { forms::FormatSettings.DecimalSeparator = '.'; }
};

// Switches the C and C++ locales to one that writes a decimal comma, and
// back again.
class CommaLocale {
public:
    // A null name only asks for the current C locale. The answer is copied into a string because
    // later setlocale calls may overwrite it, and the default-constructed std::locale is a copy of
    // the current global one.
    CommaLocale() : savedC_(std::setlocale(LC_ALL, nullptr)), savedCpp_() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "cs_CZ.UTF-8", "fr_FR.UTF-8"}) {
            // setlocale returns null for a locale that is not installed, and then the next name is
            // tried. The decimal point is checked too, since the name alone does not prove a
            // comma.
            if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
                std::locale::global(std::locale(name));
                active_ = true;
                return;
            }
        }
        // A candidate that was set but writes no comma would still be in force here, so the C
        // locale is restored; the C++ one has not been touched yet.
        std::setlocale(LC_ALL, savedC_.c_str());
    }
    ~CommaLocale() {
        // The C++ locale goes first because setting a named global one also sets the C locale; the
        // second call then has the last word.
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }
    bool active() const { return active_; }

private:
    std::string savedC_;
    std::locale savedCpp_;
    bool active_ = false;
};

}  // namespace

TEST(FormTexts, ReferenceTextShape) {
    const auto& lines = ReferenceLines();
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[0], "glLightf[v](GLenum light, GLenum pname, GLfloat [*]param) - nastavuje parametry ");
    EXPECT_EQ(lines[34],
              "               pocita jako 1/(const_at + d*lin_at + d^2*quad_at), kde d je vzdalenost ");
    EXPECT_EQ(lines[5], "    ");

    std::size_t longest = 0;
    for (const auto& line : lines) {
        longest = std::max(longest, line.size());
        for (unsigned char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "not plain ASCII: " << line;
    }
    EXPECT_EQ(longest, 88u);
}

// Entries start eight blanks in with a parameter name, continue fifteen blanks
// in, and are separated by one empty line.
TEST(FormTexts, ReferenceEntriesNameEveryParameterInOrder) {
    const auto& lines = ReferenceLines();
    const std::vector<std::string> heads = {
        "GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR",
        "GL_POSITION",
        "GL_SPOT_DIRECTION",
        "GL_SPOT_EXPONENT",
        "GL_SPOT_CUTOFF",
        "GL_CONSTANT_ATTENTUATION, GL_LINEAR_ATTENTUATION, GL_QUADRATIC_ATTENTUATION",
    };
    // The loop has two states. A head is expected at the start and after each empty line, so two
    // empty lines in a row fail, and any line after a head counts as its continuation.
    std::size_t entry = 0;
    bool expectHead = true;
    for (std::size_t i = 7; i < lines.size(); ++i) {
        const auto& line = lines[i];
        SCOPED_TRACE(line);
        if (line.empty()) {
            EXPECT_FALSE(expectHead);
            expectHead = true;
            continue;
        }
        if (expectHead) {
            // Stops the test before heads is indexed past its end, should the text hold more
            // entries than names.
            ASSERT_LT(entry, heads.size());
            // rfind with position 0 can match only at the very start, so this is a prefix test.
            EXPECT_EQ(line.rfind(std::string(8, ' ') + heads[entry], 0), 0u);
            ++entry;
            expectHead = false;
        } else {
            EXPECT_EQ(line.rfind(std::string(15, ' '), 0), 0u);
            // With the check above, this makes the indent exactly fifteen blanks and not merely
            // fifteen or more.
            EXPECT_NE(line[15], ' ');
        }
    }
    // Catches a text that ends early, which the loop alone would accept.
    EXPECT_EQ(entry, heads.size());
    for (std::size_t i = 1; i <= 6; ++i) EXPECT_EQ(lines[i].rfind("    ", 0), 0u) << lines[i];
}

TEST_F(RateAndSeparator, FormatRate) {
    struct Case {
        double fps;
        const char* text;
    };
    // Below 1000 there is one decimal but no more than three significant digits, so 123.45 gives
    // 123.0. Rounding comes before the choice of form: 99.96 becomes 100.0, and 999.6 already
    // takes the exponent form of 1000.
    const Case cases[] = {
        {0.0, "0.0"},        {64.1025, "64.1"},    {9.87, "9.9"},        {123.45, "123.0"},
        {0.04, "0.0"},       {99.94, "99.9"},      {99.96, "100.0"},     {999.4, "999.0"},
        {999.6, "1.00E+03"}, {1000.0, "1.00E+03"}, {1234.5, "1.23E+03"}, {45678.0, "4.57E+04"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatRate(c.fps), c.text) << c.fps;
}

TEST_F(RateAndSeparator, NumbersFollowTheFormSeparator) {
    forms::FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(FormatRate(64.1025), "64,1");
    EXPECT_EQ(FormatRate(123.45), "123,0");
    EXPECT_EQ(FormatRate(1234.5), "1,23E+03");
    EXPECT_EQ(listing::ShortDecimalText(0.08L), "0,08");
}

TEST_F(RateAndSeparator, TheCLibraryLocaleDoesNotLeakIn) {
    // Lives until the end of the test, so its destructor restores both locales after a skip or a
    // failure as well.
    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(FormatRate(64.1025), "64.1");
    EXPECT_EQ(FormatRate(1234.5), "1.23E+03");
    EXPECT_EQ(listing::ShortDecimalText(12.3L), "12.3");
    EXPECT_EQ(listing::ConstantAttChange(4999).text,
              "  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, 4.999);");

    // The form's own setting still rules.
    forms::FormatSettings.DecimalSeparator = ';';
    // A semicolon is neither the default dot nor the locale's comma, so it can only have come from
    // the setting.
    EXPECT_EQ(FormatRate(9.87), "9;9");
    EXPECT_EQ(listing::ShortDecimalText(-0.4L), "-0;4");
}
