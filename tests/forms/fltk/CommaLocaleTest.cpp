// SPDX-License-Identifier: MIT
// The C library here reads the user's locale from the environment: a comma
// locale gives a comma for what the program shows, and numbers stay in the
// C locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "SysUtils.h"

namespace {

TEST(FormatSettings, ACommaLocaleGivesACommaAndNumbersStayInTheCLocale) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
    std::setlocale(LC_ALL, "C");
    const char* before = std::getenv("LC_ALL");
    const std::string saved = before ? before : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    forms::ReadFormatSettings();
    EXPECT_EQ(forms::FormatSettings.DecimalSeparator, ',');
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", 1.25);
    EXPECT_STREQ(text, "1.25");
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
    if (before)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "C");
    forms::FormatSettings.DecimalSeparator = '.';
}

}  // namespace
