// SPDX-License-Identifier: MIT
// Inside the OS layer only: a message catalog in gettext's compiled form
// (.mo), read where it lies. The halves read their catalogs with it: a
// catalog is outside input, and every size and offset in it is checked
// before any is followed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace os {

class MessageCatalog {
public:
    // A catalog that does not hold together (not in that form, a table or
    // string outside it, a string not terminated) translates nothing.
    MessageCatalog(const unsigned char* bytes, std::size_t size);
    bool Valid() const { return valid_; }
    // The catalog's translation of text, or text itself where it has none.
    const char* Find(const char* text) const;

private:
    std::uint32_t Word(std::size_t at) const;
    bool HoldsTogether(std::uint32_t count, std::uint32_t originals, std::uint32_t translations) const;
    bool StringInside(std::uint32_t table, std::uint32_t index) const;
    const char* String(std::uint32_t table, std::uint32_t index) const;

    const unsigned char* bytes_;
    std::size_t size_;
    bool valid_ = false;
    bool swapped_ = false;  // written on a machine of the other byte order
    std::uint32_t count_ = 0, originals_ = 0, translations_ = 0;
};

// The catalog Translate reads from, chosen by the half for the user's
// language; none, as at start, leaves the texts as written.
void UseCatalog(const MessageCatalog* catalog);

}  // namespace os
