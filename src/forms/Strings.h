// SPDX-License-Identifier: MIT
// TStrings: a list of lines. A memo's list writes every change through to
// the memo's text at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

class TStrings {
public:
    virtual ~TStrings() = default;

    int Count() const { return int(lines_.size()); }
    // Throw std::out_of_range for an index outside 0..Count()-1.
    std::string Get(int i) const;
    std::string operator[](int i) const { return Get(i); }
    void Put(int i, std::string_view text);

    void Add(std::string_view text);
    void Clear();
    // Replaces every line.
    void Assign(const std::vector<std::string>& lines);

    // The lines joined with line breaks, no break after the last.
    std::string Text() const;

protected:
    virtual void Changed() {}
    virtual void LineChanged(int i) {
        (void)i;
        Changed();
    }

private:
    void CheckIndex(int i) const;
    std::vector<std::string> lines_;
};

}  // namespace forms
