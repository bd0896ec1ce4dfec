// SPDX-License-Identifier: MIT
// The texts of the X half's own error codes, and of a display it cannot open.
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "LastError.h"
#include "X11.h"

namespace os {

namespace {

// The display that DISPLAY names, quoted; empty when none is named.
std::string NamedDisplay() {
    const char* name = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none, so DisplayProblem then says it is not set.
    return name == nullptr || *name == '\0' ? std::string() : std::string("\"") + name + "\"";
}

// The first screen of the display DISPLAY names, quoted.
std::string FirstScreen() {
    std::string name = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    const std::size_t colon = name.rfind(':');
    // The search for the dot starts at the colon, so dots in a host name stay: "host.lan:1.2"
    // becomes "host.lan:1". Without a screen part find gives npos, which erase would throw on; min
    // turns it into the size, and nothing is erased.
    if (colon != std::string::npos) name.erase(std::min(name.size(), name.find('.', colon)));
    return "\"" + name + ".0\"";
}

std::string DisplayProblem() {
    const std::string name = NamedDisplay();
    if (name.empty())
        return Translate(
            "Cannot open the X display: DISPLAY is not set. Run the program inside an X session or set "
            "DISPLAY to a running X server.");
    return Filled(Translate("Cannot open the X display %s: no X server answers there. Start the server, "
                            "or set DISPLAY to one that runs."),
                  {name});
}

}  // namespace

// What detail holds depends on the refusal: the X library's own words for NotAuthorised, the
// screen number for NoScreen, the system's error text for NoResources. NoServer leaves it unused.
std::string DisplayRefused(DisplayRefusal why, const std::string& detail) {
    const std::string name = NamedDisplay();
    switch (why) {
    case DisplayRefusal::NotAuthorised:
        return Filled(Translate("The X server %s refuses the connection (%s). Set XAUTHORITY to that "
                                "server's authority file, or ask its owner for access."),
                      {name, detail});
    case DisplayRefusal::NoScreen:
        return Filled(Translate("Cannot open the X display %s: the X server answers there, but it has no "
                                "screen %s. Set DISPLAY to one of its screens, such as %s."),
                      {name, detail, FirstScreen()});
    case DisplayRefusal::NoResources:
        return Filled(Translate("Cannot open the X display %s: the program has no resources left for it "
                                "(%s)."),
                      {name, detail});
    case DisplayRefusal::NoServer: break;
    }
    return DisplayProblem();
}

std::string HalfErrorText(DWORD code) {
    switch (code) {
    // A bare code doesn't tell why the display failed, so this is the general text;
    // ConnectToDisplay passes the exact reason to SetLastError along with the code. DISPLAY is
    // read afresh at each call.
    case ErrorNoDisplay: return DisplayProblem();
    case ErrorNoGlx: return Translate("The X display does not support OpenGL (no GLX extension).");
    case ErrorNoFonts:
        return Translate(
            "No fonts were found: fontconfig lists none. Install a font package (fonts-liberation) or "
            "mend the fontconfig configuration.");
    // Codes without a case here are looked up as errno values.
    default: break;
    }
    char buffer[256];
    // The GNU strerror_r returns its text, not always in the buffer.
    return strerror_r(static_cast<int>(code), buffer, sizeof buffer);
}

}  // namespace os
