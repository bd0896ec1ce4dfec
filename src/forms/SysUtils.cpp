// SPDX-License-Identifier: MIT
#include "SysUtils.h"

#include <clocale>

namespace forms {

TFormatSettings FormatSettings;

void ReadFormatSettings() {
    std::setlocale(LC_ALL, "");
    const char* point = std::localeconv()->decimal_point;
    FormatSettings.DecimalSeparator = point && point[0] && !point[1] ? point[0] : '.';
    // The user's separator is only for what the program shows; nothing may
    // parse or print numbers differently behind its back.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace forms
