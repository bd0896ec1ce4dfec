// SPDX-License-Identifier: MIT
// Where the scale comes from: the user's DUNREL_SCALE, the desktop's dpi
// (the OS layer asks), GDK_SCALE. A file of its own, so that the
// toolkit-free tests, which have no OS layer, never link it.
#include <cstdio>
#include <cstdlib>

#include "OsServices.h"
#include "Scale.h"

namespace forms {

void ReadDisplayScale() {
    std::string complaint;
    SetDisplayScale(
        ChooseScale(std::getenv("DUNREL_SCALE"), os::DesktopDpi(), std::getenv("GDK_SCALE"), complaint));
    if (!complaint.empty()) std::fprintf(stderr, "dunrel: %s\n", complaint.c_str());
}

}  // namespace forms
