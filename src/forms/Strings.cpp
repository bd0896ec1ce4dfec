// SPDX-License-Identifier: MIT
#include "Strings.h"

#include <stdexcept>

namespace forms {

void TStrings::CheckIndex(int i) const {
    if (i < 0 || i >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
}

std::string TStrings::Get(int i) const {
    // Throws before the cast below, which would turn -1 into a huge index.
    CheckIndex(i);
    return lines_[size_t(i)];
}

void TStrings::Put(int i, std::string_view text) {
    CheckIndex(i);
    lines_[size_t(i)] = text;
    // Runs after the line is stored, so an override reads the new text; the base version passes on
    // to Changed.
    LineChanged(i);
}

void TStrings::Add(std::string_view text) {
    lines_.emplace_back(text);
    Changed();
}

void TStrings::Clear() {
    lines_.clear();
    Changed();
}

void TStrings::Assign(const std::vector<std::string>& lines) {
    lines_ = lines;
    Changed();
}

std::string TStrings::Text() const {
    std::string text;
    for (size_t i = 0; i < lines_.size(); ++i) {
        // The break goes before every line but the first, so no lines and one empty line both give
        // an empty text.
        if (i) text += '\n';
        text += lines_[i];
    }
    return text;
}

}  // namespace forms
