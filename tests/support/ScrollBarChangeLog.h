// SPDX-License-Identifier: MIT
// What a scroll bar's OnChange reported, in order, for the tests of both form
// layer halves.
#pragma once

#include <vector>

#include "Forms.h"

struct ChangeLog : forms::TObject {
    std::vector<int> positions;
    forms::TObject* sender = nullptr;
    void Changed(forms::TObject* s) {
        sender = s;
        positions.push_back(static_cast<forms::TScrollBar*>(s)->Position());
    }
};
