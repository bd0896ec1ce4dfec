// SPDX-License-Identifier: MIT
// The virtual-key codes of the keys that type a character.
#include <gtest/gtest.h>

#include <utility>

#include "KeyCodes.h"

namespace {

TEST(KeyCodes, CharacterKeysHaveTheirVirtualKeyCodes) {
    const std::pair<int, forms::Word> table[] = {
        {'a', 'A'},   {'z', 'Z'},  {'Q', 'Q'},   {'0', '0'},  {'9', '9'},  {' ', ' '},   {';', 0xBA},
        {'=', 0xBB},  {',', 0xBC}, {'-', 0xBD},  {'.', 0xBE}, {'/', 0xBF}, {'`', 0xC0},  {'[', 0xDB},
        {'\\', 0xDC}, {']', 0xDD}, {'\'', 0xDE}, {'!', 0},    {'\n', 0},   {0x12345, 0},
    };
    for (auto [c, vk] : table) EXPECT_EQ(forms::CharacterKey(c), vk) << c;
}

}  // namespace
