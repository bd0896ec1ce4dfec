// SPDX-License-Identifier: MIT
#include "MessageCatalog.h"

#include <cstring>

namespace os {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderSize = 28;

std::uint32_t Swapped(std::uint32_t w) {
    return (w >> 24) | ((w >> 8) & 0xFF00) | ((w << 8) & 0xFF0000) | (w << 24);
}

}  // namespace

MessageCatalog::MessageCatalog(const unsigned char* bytes, std::size_t size) : bytes_(bytes), size_(size) {
    if (size_ < kHeaderSize) return;
    const std::uint32_t magic = Word(0);
    if (magic != kMagic && magic != Swapped(kMagic)) return;
    swapped_ = magic != kMagic;
    const std::uint32_t count = Word(8), originals = Word(12), translations = Word(16);
    // Both tables of (length, offset) pairs must lie inside the catalog.
    const std::size_t table = std::size_t{count} * 8;
    if (originals > size_ || table > size_ - originals) return;
    if (translations > size_ || table > size_ - translations) return;
    count_ = count;
    originals_ = originals;
    translations_ = translations;
}

std::uint32_t MessageCatalog::Word(std::size_t at) const {
    std::uint32_t w;
    std::memcpy(&w, bytes_ + at, sizeof w);
    return swapped_ ? Swapped(w) : w;
}

const char* MessageCatalog::String(std::uint32_t table, std::uint32_t index) const {
    const std::uint32_t length = Word(table + std::size_t{index} * 8);
    const std::uint32_t offset = Word(table + std::size_t{index} * 8 + 4);
    if (offset >= size_ || length >= size_ - offset || bytes_[offset + length] != '\0') return nullptr;
    return reinterpret_cast<const char*>(bytes_ + offset);
}

const char* MessageCatalog::Find(const char* text) const {
    // msgfmt sorts the originals bytewise.
    std::uint32_t low = 0, high = count_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const char* original = String(originals_, middle);
        if (original == nullptr) return text;
        const int order = std::strcmp(text, original);
        if (order == 0) {
            const char* translation = String(translations_, middle);
            return translation != nullptr && *translation != '\0' ? translation : text;
        }
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return text;
}

}  // namespace os
