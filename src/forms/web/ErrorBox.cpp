// SPDX-License-Identifier: MIT
#include "ErrorBox.h"

#include "WebGlue.h"

namespace forms {

// A page cannot block its one thread until the user answers: the dialog is
// modal to the page, and the program goes on behind it as it would once
// the desktop's box had been closed.
void ShowErrorBox(const std::string& title, const std::string& message) {
    dunrel_dom_error_box(title.c_str(), message.c_str(), "OK");
}

}  // namespace forms
