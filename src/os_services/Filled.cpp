// SPDX-License-Identifier: MIT
#include "OsServices.h"

namespace os {

std::string Filled(const char* text, std::initializer_list<std::string> values) {
    std::string filled = text;
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t at = filled.find("%s", from);
        // With no mark left, the remaining values are dropped.
        if (at == std::string::npos) break;
        filled.replace(at, 2, value);
        // Searching resumes past the inserted value, so a "%s" inside it stays text.
        from = at + value.size();
    }
    return filled;
}

}  // namespace os
