// SPDX-License-Identifier: MIT
// Process-wide number formatting settings of the form layer.
#pragma once

namespace forms {

struct TFormatSettings {
    char DecimalSeparator = '.';
};

// Every decimal number the program shows is written with this separator.
extern TFormatSettings FormatSettings;

// Takes the user's locale and its decimal separator into FormatSettings
// (a full stop where it is not one character); numbers keep being parsed
// and printed in the "C" locale. The application does it as it initialises.
void ReadFormatSettings();

}  // namespace forms
