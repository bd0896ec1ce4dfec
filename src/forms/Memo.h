// SPDX-License-Identifier: MIT
// TMemo: a read-only multi-line text whose lines can be read and replaced
// through Lines(). The text can be selected with the mouse and copied.
#pragma once

#include <memory>

#include "Control.h"
#include "Strings.h"

namespace forms {

class TMemo : public TControl {
public:
    explicit TMemo(TControl* parent);
    ~TMemo() override;

    TStrings& Lines();
    const TStrings& Lines() const;

    // The text as the memo holds it, lines joined with line breaks.
    std::string Text() const;
    // The pixel distance between two lines in the memo's font.
    int LineHeight() const;

    void SetWordWrap(bool wrap);  // on by default
    bool WordWrap() const { return wordWrap_; }

protected:
    void StyleChanged() override;

private:
    class MemoLines;
    std::unique_ptr<MemoLines> lines_;
    bool wordWrap_ = true;
};

}  // namespace forms
