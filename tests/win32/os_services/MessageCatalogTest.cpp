// SPDX-License-Identifier: MIT
// The catalogs built into the program; the damaged ones are the reader's
// own tests, in tests/os_services.
#include <gtest/gtest.h>

#include "Catalogs.h"
#include "MessageCatalog.h"

namespace {

TEST(MessageCatalog, TheEnglishCatalogTranslatesTheDesignsTextsAndKeepsOthers) {
    const os::MessageCatalog english(kEnglishCatalog, kEnglishCatalogSize);
    EXPECT_STREQ(english.Find("Q - Konec"), "Q - Quit");
    EXPECT_STREQ(english.Find("    svetelneho zdroje."), "    of a light source.");
    const char* code = "  Scene_Draw;";
    EXPECT_EQ(english.Find(code), code);
}

}  // namespace
