// SPDX-License-Identifier: MIT
// The catalog reader both halves use, on catalogs that are not what they
// claim to be: each is refused whole before any of its strings is used.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "MessageCatalog.h"

namespace {

// A catalog of one entry in msgfmt's layout: header, the two tables, the strings.
std::vector<unsigned char> OneEntry(const std::string& original, const std::string& translation) {
    const auto n = static_cast<std::uint32_t>(original.size());
    const auto m = static_cast<std::uint32_t>(translation.size());
    const std::vector<std::uint32_t> words = {0x950412de, 0, 1, 28, 36, 0, 0, n, 44, m, 45 + n};
    std::vector<unsigned char> bytes(words.size() * 4);
    std::memcpy(bytes.data(), words.data(), bytes.size());
    for (const std::string* s : {&original, &translation}) {
        bytes.insert(bytes.end(), s->begin(), s->end());
        bytes.push_back('\0');
    }
    return bytes;
}

void PutWord(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

TEST(MessageCatalog, ACatalogThatDoesNotHoldTogetherTranslatesNothing) {
    const char* text = "Q - Konec";
    const std::vector<unsigned char> whole = OneEntry(text, "Q - Quit");
    ASSERT_TRUE(os::MessageCatalog(whole.data(), whole.size()).Valid());
    ASSERT_STREQ(os::MessageCatalog(whole.data(), whole.size()).Find(text), "Q - Quit");
    struct Damage {
        const char* what;
        std::size_t at;  // the word overwritten, or the size cut to
        std::uint32_t value;
        bool cut;
    };
    for (const Damage& d :
         {Damage{"another magic number", 0, 0x12345678, false},
          Damage{"another major revision", 4, 0x00010000, false},
          Damage{"more entries than the tables hold", 8, 0x10000000, false},
          Damage{"a table past the end", 16, 0xFFFFFFF0, false},
          Damage{"a hash table of 0xffffffff entries", 20, 0xFFFFFFFF, false},
          Damage{"a hash table larger than the catalog", 20, 100, false},
          Damage{"an original past the end", 32, 0xFFFFFF00, false},
          Damage{"a translation past the end", 40, 0xFFFFFF00, false},
          Damage{"a translation longer than the catalog", 36, 100, false},
          Damage{"a translation not terminated", 36, 7, false}, Damage{"cut inside the header", 20, 0, true},
          Damage{"cut inside the last string", 60, 0, true}}) {
        SCOPED_TRACE(d.what);
        std::vector<unsigned char> bytes = OneEntry(text, "Q - Quit");
        if (d.cut)
            bytes.resize(d.at);
        else
            PutWord(bytes, d.at, d.value);
        const os::MessageCatalog catalog(bytes.data(), bytes.size());
        EXPECT_FALSE(catalog.Valid());
        EXPECT_EQ(catalog.Find(text), text);
    }
}

// A damaged entry that is never looked up still refuses the catalog: a
// lookup that does not reach it would otherwise hide it.
TEST(MessageCatalog, ADamagedEntryAnywhereRefusesTheWholeCatalog) {
    std::vector<unsigned char> bytes = OneEntry("Q - Konec", "Q - Quit");
    PutWord(bytes, 40, 0xFFFFFF00);
    EXPECT_FALSE(os::MessageCatalog(bytes.data(), bytes.size()).Valid());
    EXPECT_FALSE(os::MessageCatalog(nullptr, 0).Valid());
}

}  // namespace
