// SPDX-License-Identifier: MIT
// The user's decimal separator is read for what the program shows, and the
// C library keeps reading and writing numbers with a full stop.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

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

#ifndef _WIN32
TEST(FormatSettings, ACommaLocaleGivesACommaAndNumbersStayInTheCLocale) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
    std::setlocale(LC_ALL, "C");
    const char* before = std::getenv("LC_ALL");
    const std::string saved = before ? before : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    forms::ReadFormatSettings();
    EXPECT_EQ(forms::FormatSettings.DecimalSeparator, ',');
    ExpectNumbersInTheCLocale();
    if (before)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "C");
    forms::FormatSettings.DecimalSeparator = '.';
}
#endif

}  // namespace
