// SPDX-License-Identifier: MIT
#include "KeyCodes.h"
#include "WebGlue.h"

namespace forms::web {

// Browsers give KeyboardEvent.keyCode as Windows' virtual-key codes, but
// for three punctuation keys, which Firefox numbers its own way.
Word VirtualKey(unsigned long keyCode) {
    switch (keyCode) {
    case 59: return 0xBA;   // ;
    case 61: return 0xBB;   // =
    case 173: return 0xBD;  // -
    default: return keyCode > 0 && keyCode < 256 ? Word(keyCode) : 0;
    }
}

}  // namespace forms::web
