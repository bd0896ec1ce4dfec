// Process-wide number formatting settings of the form layer.
#pragma once

namespace forms {

struct TFormatSettings {
    char DecimalSeparator = '.';
};

// Read from the user's LC_NUMERIC when the application initialises; every
// decimal number the program shows is written with this separator.
extern TFormatSettings FormatSettings;

}  // namespace forms
