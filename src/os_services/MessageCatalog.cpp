// SPDX-License-Identifier: MIT
#include "MessageCatalog.h"

#include <cstring>

#include "OsServices.h"

namespace os {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderSize = 28;

std::uint32_t Swapped(std::uint32_t w) {
    return (w >> 24) | ((w >> 8) & 0xFF00) | ((w << 8) & 0xFF0000) | (w << 24);
}

// Whether `count` items of `size` bytes from `offset` lie inside `total`.
bool Inside(std::size_t offset, std::size_t count, std::size_t size, std::size_t total) {
    return offset <= total && count <= (total - offset) / size;
}

}  // namespace

MessageCatalog::MessageCatalog(const unsigned char* bytes, std::size_t size) : bytes_(bytes), size_(size) {
    if (bytes_ == nullptr || size_ < kHeaderSize) return;
    const std::uint32_t magic = Word(0);
    if (magic != kMagic && magic != Swapped(kMagic)) return;
    swapped_ = magic != kMagic;
    // Only major revision 0 has this layout.
    if (Word(4) >> 16 != 0) return;
    const std::uint32_t count = Word(8), originals = Word(12), translations = Word(16);
    if (!HoldsTogether(count, originals, translations)) return;
    count_ = count;
    originals_ = originals;
    translations_ = translations;
    valid_ = true;
}

bool MessageCatalog::HoldsTogether(std::uint32_t count, std::uint32_t originals,
                                   std::uint32_t translations) const {
    if (!Inside(originals, count, 8, size_) || !Inside(translations, count, 8, size_)) return false;
    // The hash table is not used, but a catalog that places it outside
    // itself was not written by msgfmt.
    const std::uint32_t hashSize = Word(20), hashOffset = Word(24);
    if (hashSize != 0 && !Inside(hashOffset, hashSize, 4, size_)) return false;
    for (std::uint32_t i = 0; i < count; ++i)
        if (!StringInside(originals, i) || !StringInside(translations, i)) return false;
    return true;
}

std::uint32_t MessageCatalog::Word(std::size_t at) const {
    std::uint32_t w;
    std::memcpy(&w, bytes_ + at, sizeof w);
    return swapped_ ? Swapped(w) : w;
}

bool MessageCatalog::StringInside(std::uint32_t table, std::uint32_t index) const {
    const std::uint32_t length = Word(table + std::size_t{index} * 8);
    const std::uint32_t offset = Word(table + std::size_t{index} * 8 + 4);
    return offset < size_ && length < size_ - offset && bytes_[offset + length] == '\0';
}

// Checked with the whole catalog when it was read.
const char* MessageCatalog::String(std::uint32_t table, std::uint32_t index) const {
    return reinterpret_cast<const char*>(bytes_ + Word(table + std::size_t{index} * 8 + 4));
}

const char* MessageCatalog::Find(const char* text) const {
    // msgfmt sorts the originals bytewise.
    std::uint32_t low = 0, high = count_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const int order = std::strcmp(text, String(originals_, middle));
        if (order == 0) {
            const char* translation = String(translations_, middle);
            return *translation != '\0' ? translation : text;
        }
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return text;
}

namespace {

const MessageCatalog* chosen = nullptr;

}  // namespace

void UseCatalog(const MessageCatalog* catalog) { chosen = catalog; }

const char* Translate(const char* text) {
    // The empty text is the catalog's header.
    if (chosen == nullptr || *text == '\0') return text;
    return chosen->Find(text);
}

}  // namespace os
