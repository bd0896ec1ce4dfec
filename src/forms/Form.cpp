// SPDX-License-Identifier: MIT
// The toolkit-free part of TForm: its creation and destruction events.
#include "Form.h"

#include <exception>

#include "Application.h"

namespace forms {

void TForm::DoCreate() {
    if (!OnCreate) return;
    HoldPanels(true);
    try {
        OnCreate(this);
    } catch (const std::exception& e) {
        HoldPanels(false);
        Application->ShowException(e);
        return;
    }
    HoldPanels(false);
}

void TForm::DoDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) OnDestroy(this);
}

}  // namespace forms
