// SPDX-License-Identifier: MIT
// The program's texts in the user's display language, from the catalogs
// built into the program: the texts as written for Czech, English otherwise.
#include "Catalogs.h"
#include "MessageCatalog.h"
#include "Win32.h"

namespace os {

void SelectUserLanguage() {
    static const MessageCatalog english(kEnglishCatalog, kEnglishCatalogSize);
    UseCatalog(PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CZECH ? nullptr : &english);
}

}  // namespace os
