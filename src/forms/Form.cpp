// SPDX-License-Identifier: MIT
// The toolkit-free part of TForm: its creation and destruction events.
#include "Form.h"

#include <exception>

#include "Application.h"

namespace forms {

void TForm::DoCreate() {
    if (OnCreate) {
        HoldPanels(true);
        try {
            OnCreate(this);
            HoldPanels(false);
        } catch (const std::exception& e) {
            HoldPanels(false);  // the error box over the form as it stands
            Application->ShowException(e);
        }
    }
    created_ = true;
}

void TForm::Resized() {
    Realign();
    if (created_ && !destroyed_ && OnResize) OnResize(this);
}

void TForm::DoDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) OnDestroy(this);
}

}  // namespace forms
