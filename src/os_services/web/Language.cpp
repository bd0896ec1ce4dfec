// SPDX-License-Identifier: MIT
// The program's texts in the browser's language, from the catalog built
// into the program: the texts as written for Czech, English otherwise.
#include <emscripten.h>

#include "Catalogs.h"
#include "MessageCatalog.h"
#include "OsServices.h"

namespace os {

namespace {

// Whether Czech comes before English among the languages the user ranks
// (navigator.languages, most wanted first); a list with neither is English.
// clang-format off
EM_JS(int, PrefersCzech, (), {
    var ranked = navigator.languages && navigator.languages.length ? navigator.languages
                                                                   : [navigator.language || ""];
    for (var i = 0; i < ranked.length; ++i) {
        var primary = String(ranked[i]).toLowerCase().split("-")[0];
        if (primary == "cs") return 1;
        if (primary == "en") return 0;
    }
    return 0;
});

// The page's language follows, for the browser's fonts and screen readers.
EM_JS(void, SetPageLanguage, (int czech), { document.documentElement.lang = czech ? "cs" : "en"; });
// clang-format on

}  // namespace

void SelectUserLanguage() {
    static const MessageCatalog english(kEnglishCatalog, kEnglishCatalogSize);
    const bool czech = PrefersCzech();
    UseCatalog(czech ? nullptr : &english);
    SetPageLanguage(czech);
}

}  // namespace os
