// SPDX-License-Identifier: MIT
// The texts of the browser's own error codes.
#include "LastError.h"
#include "Web.h"

namespace os {

std::string HalfErrorText(DWORD code) {
    if (code == ErrorNoWebGL2)
        return Translate(
            "This browser gives the page no WebGL 2, which the program draws with. Turn on WebGL or "
            "hardware acceleration in the browser's settings, or open the page in another browser.");
    return Translate("The browser reported an error the program does not know.");
}

}  // namespace os
