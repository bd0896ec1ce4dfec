// SPDX-License-Identifier: MIT
// Fonts opened ahead, on the OS layer's thread while GLX loads, measure as
// the fonts a form opens when it first needs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "ChildProcess.h"
#include "Forms.h"
#include "Renderer_Class.h"

namespace {

using namespace forms;

const TFont kFonts[] = {{"Arial", -19, TFontStyle::Bold, clYellow},
                        {"MS Sans Serif", -11, TFontStyle::Regular, clYellow},
                        {"MS Sans Serif", -8, TFontStyle::Regular, clYellow}};
const char kText[] = "Kalvimo - Dunrel: glLightfv(GL_LIGHT0, GL_SPOT_CUTOFF) \u017elu\u0165ou\u010dk\u00fd k\u016f\u0148";

// The child's line of widths, each font's in turn.
std::string Widths(bool ahead) {
    const ChildResult child = RunTestInChild(ahead ? "DUNREL_FONTS_AHEAD=1" : "DUNREL_FONTS_AHEAD=0");
    EXPECT_EQ(child.exitCode, 0) << child.output;
    const auto at = child.output.find("widths:");
    if (at == std::string::npos) return "";
    return child.output.substr(at, child.output.find('\n', at) - at);
}

// In a process of its own each, as a program starts: fonts are opened once.
TEST(FontsAhead, MeasureAsFontsOpenedWhenFirstNeeded) {
    if (!InChild()) {
        const std::string later = Widths(false);
        const std::string ahead = Widths(true);
        EXPECT_NE(later, "");
        EXPECT_EQ(ahead, later);
        return;
    }
    Application->Initialize();
    if (std::string(std::getenv("DUNREL_FONTS_AHEAD")) == "1")
        Application->PrepareFonts({std::begin(kFonts), std::end(kFonts)});
    os::PrepareWindowVisual(CGLR::PixelFormatRequest());
    TForm form;
    std::string line = "widths:";
    for (const TFont& font : kFonts) {
        auto* label = new TLabel(&form);
        label->SetFont(font);
        label->SetCaption(kText);
        EXPECT_GT(label->Width(), 0);
        line += ' ';
        line += std::to_string(label->Width());
    }
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace
