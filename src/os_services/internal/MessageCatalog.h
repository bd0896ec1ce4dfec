// SPDX-License-Identifier: MIT
// Inside the OS layer only: a message catalog in gettext's compiled form
// (.mo), read where it lies, for the halves that build their catalogs in.
#pragma once

#include <cstddef>
#include <cstdint>

namespace os {

class MessageCatalog {
public:
    // A catalog that is not in that form translates nothing.
    MessageCatalog(const unsigned char* bytes, std::size_t size);
    // The catalog's translation of text, or text itself where it has none.
    const char* Find(const char* text) const;

private:
    std::uint32_t Word(std::size_t at) const;
    // String `index` of the table at `table`, or null if it lies outside the catalog.
    const char* String(std::uint32_t table, std::uint32_t index) const;

    const unsigned char* bytes_;
    std::size_t size_;
    bool swapped_ = false;  // written on a machine of the other byte order
    std::uint32_t count_ = 0, originals_ = 0, translations_ = 0;
};

}  // namespace os
