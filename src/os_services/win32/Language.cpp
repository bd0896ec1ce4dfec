// SPDX-License-Identifier: MIT
// The program's texts in the user's display language, from the catalogs
// built into the program: the texts as written for Czech, English otherwise.
#include "Catalogs.h"
#include "MessageCatalog.h"
#include "Win32.h"

namespace os {

namespace {

const MessageCatalog* chosen = nullptr;  // none: the texts as written

}  // namespace

void SelectUserLanguage() {
    static const MessageCatalog english(kEnglishCatalog, kEnglishCatalogSize);
    chosen = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CZECH ? nullptr : &english;
}

const char* Translate(const char* text) {
    // The empty text is the catalog's header.
    if (chosen == nullptr || *text == '\0') return text;
    return chosen->Find(text);
}

}  // namespace os
