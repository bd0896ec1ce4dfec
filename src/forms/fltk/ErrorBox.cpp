// SPDX-License-Identifier: MIT
#include "ErrorBox.h"

#include <FL/fl_ask.H>

namespace forms {

// Shows the message in FLTK's alert box; "%s" keeps percent signs in it literal.
void ShowErrorBox(const std::string& title, const std::string& message) {
    fl_message_title(title.c_str());
    fl_alert("%s", message.c_str());
}

}  // namespace forms
