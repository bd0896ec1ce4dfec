// SPDX-License-Identifier: MIT
// Whether the windows' texts will find a font. Reading fontconfig's
// configuration takes some ten milliseconds, so it is read on a thread of
// its own while the main thread loads GLX. The thread calls fontconfig
// only, never Xlib or a toolkit: two threads that wait for replies on one
// connection can both wait for ever when the server goes away meanwhile.
#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

#include "OsServices.h"

namespace os {

namespace {

std::jthread reader;
bool fontsFound = false;

// The toolkit may end the program with words of its own at the first text
// when fontconfig lists no font.
bool FontsFound() {
    if (!FcInit()) return false;
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    return fonts != nullptr && fonts->nfont > 0;
}

}  // namespace

void StartReadingFonts() {
    if (reader.joinable()) return;
    try {
        reader = std::jthread([] { fontsFound = FontsFound(); });
    } catch (const std::system_error&) {
        // No thread to spare: the configuration is read when it is needed.
    }
}

void RaiseUnlessFontsFound() {
    if (reader.joinable())
        reader.join();
    else
        fontsFound = FontsFound();
    if (!fontsFound) {
        SetLastError(ErrorNoFonts);
        RaiseLastOSError();
    }
}

}  // namespace os
