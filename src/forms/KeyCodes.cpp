// SPDX-License-Identifier: MIT
#include "KeyCodes.h"

namespace forms {

Word CharacterKey(int c) {
    // Letters share the code of their capital, so 'q' and 'Q' both give 0x51.
    if (c >= 'a' && c <= 'z') return Word(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return Word(c);
    switch (c) {
    // Only unshifted characters are listed: ':' falls through to 0, though ';' on the same key
    // gives 0xBA.
    case ';': return 0xBA;
    case '=': return 0xBB;
    case ',': return 0xBC;
    case '-': return 0xBD;
    case '.': return 0xBE;
    case '/': return 0xBF;
    case '`': return 0xC0;
    case '[': return 0xDB;
    case '\\': return 0xDC;
    case ']': return 0xDD;
    case '\'': return 0xDE;
    default: return 0;
    }
}

}  // namespace forms
