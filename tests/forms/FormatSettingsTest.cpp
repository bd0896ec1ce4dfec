// SPDX-License-Identifier: MIT
// The user's decimal separator is read for what the program shows, and the
// C library keeps reading and writing numbers with a full stop.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "SysUtils.h"

namespace {

void ExpectNumbersInTheCLocale() {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", 1.25);
    EXPECT_STREQ(text, "1.25");
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
}

TEST(FormatSettings, TheUsersSeparatorIsReadAndNumbersStayInTheCLocale) {
    forms::ReadFormatSettings();
    const char separator = forms::FormatSettings.DecimalSeparator;
    EXPECT_TRUE(separator == '.' || separator == ',') << separator;
    ExpectNumbersInTheCLocale();
    forms::FormatSettings.DecimalSeparator = '.';
}

}  // namespace
