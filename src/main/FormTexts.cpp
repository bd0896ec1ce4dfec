// SPDX-License-Identifier: MIT
#include "FormTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <version>

#include "OsServices.h"
#include "SysUtils.h"

// Supplies the texts of the two fixed panels and turns a frame rate into its readout. Both panel
// tables are function-local statics: the first call builds them, translations included, and later
// calls return a reference to the same lines for the life of the program. The readout takes a
// longer path: the rate is first written with '.' as the point, the digits before that point
// decide which notation fits, and the separator is swapped in as the last step, so the digit
// counting never depends on the user's settings.
const std::vector<std::string>& KeySummaryLines() {
    static const std::string rule(32, '-');
    // Built once, so whatever os::Translate returns on the first call stays; the language has to
    // be settled before then.
    static const std::vector<std::string> lines = {
        // TRANSLATORS: each line of the key summary must fit its narrow panel
        // unwrapped; keep the key letters and their dashes as they are.
        os::Translate("T - Reset souradnic"), os::Translate("W- Pohyb vpred"),
        os::Translate("S - Pohyb vzad"),      os::Translate("A - Pohyb vlevo"),
        os::Translate("D - Pohyb vpravo  "),  rule,
        os::Translate("C - Drateny model"),   rule,
        os::Translate("H - Napoveda"),        os::Translate("F - FPS "),
        os::Translate("N - Nadpis"),          os::Translate("Z - Zdrojaky"),
        os::Translate("M - Manual"),          rule,
        os::Translate("Q - Konec"),
    };
    return lines;
}

const std::vector<std::string>& ReferenceLines() {
    // The blank entries and the line made up of GL names alone skip os::Translate, as they hold
    // nothing to translate.
    static const std::vector<std::string> lines = {
        // TRANSLATORS: one entry per line of the reference panel, which does not
        // wrap. Keep each line's leading blanks and where the lines break, and
        // no line longer than 88 characters.
        os::Translate("glLightf[v](GLenum light, GLenum pname, GLfloat [*]param) - nastavuje parametry "),
        os::Translate("    svetelneho zdroje."),
        os::Translate(
            "    light - svetlo, jehoz parametry se nastavuji: konstanta GL_LIGHTi (i = 0, 1, 2, ...)"),
        os::Translate("    pname - nazev parametru, ktery se nastavuje"),
        os::Translate("    param - hodnota parametru; u glLightfv ukazatel na pole hodnot"),
        "    ",
        os::Translate("    Mozne nazvy parametru pname:"),
        os::Translate("        GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR - slozky barvy (R, G, B, A),"),
        os::Translate("               ktere udavaji intenzitu svetla pro jednotlive druhy osvetleni: okolni"),
        os::Translate("               (GL_AMBIENT), difuzni (GL_DIFFUSE) a zrcadlove, ktere vytvari odlesky"),
        os::Translate("               (GL_SPECULAR)."),
        "",
        os::Translate(
            "        GL_POSITION - ctyrslozkovy vektor (x, y, z, w), poloha svetla. Je-li posledni"),
        os::Translate("               slozka 0, jde o smerove svetlo a uplatni se jen smer (x, y, z);"),
        os::Translate("               je-li 1, jde o bodove svetlo v zadane poloze. Poloha se transformuje"),
        os::Translate("               aktualni modelview matici."),
        "",
        os::Translate("        GL_SPOT_DIRECTION - trislozkovy vektor (x, y, z), smer osy kuzele svetla."),
        os::Translate("               Pouziva se jen pro GL_SPOT_CUTOFF mensi nez 180, tedy u svetla"),
        os::Translate("               s omezenym uhlem (reflektoru). Transformuje se modelview matici."),
        "",
        os::Translate("        GL_SPOT_EXPONENT - ubytek svetla od stredu reflektoru k okraji: cislo"),
        os::Translate("               od 0 do 128, na ktere se umocnuje kosinus uhlu mezi osou reflektoru"),
        os::Translate("               a smerem k osvetlovanemu vrcholu. Cim vyssi exponent, tim ostrejsi"),
        os::Translate("               svetlo, a to bez ohledu na uhel GL_SPOT_CUTOFF."),
        "",
        os::Translate("        GL_SPOT_CUTOFF - sirka reflektoru, uhel mezi osou a okrajem kuzele:"),
        os::Translate(
            "               0 az 90 stupnu, nebo 180 pro svetlo, ktere sviti vsemi smery. Intenzita"),
        os::Translate("               svetla v kuzelu zavisi na exponentu i na utlumu."),
        "",
        "        GL_CONSTANT_ATTENTUATION, GL_LINEAR_ATTENTUATION, GL_QUADRATIC_ATTENTUATION",
        os::Translate("               - utlum svetla se vzdalenosti od zdroje: konstantni, linearni"),
        os::Translate("               a kvadraticky soucinitel (const_at, lin_at, quad_at). U bodoveho"),
        os::Translate("               svetla se jeho intenzita nasobi faktorem utlumu, ktery se"),
        os::Translate(
            "               pocita jako 1/(const_at + d*lin_at + d^2*quad_at), kde d je vzdalenost "),
        os::Translate("               svetla od osvetlovaneho vrcholu."),
    };
    return lines;
}

namespace {

// to_chars writes '.' whatever the locale; the program shows its own separator.
std::string WithSeparator(std::string_view text) {
    std::string out(text);
    // The separator is read on each call, so a changed setting shows in the next readout.
    for (char& c : out)
        if (c == '.') c = forms::FormatSettings.DecimalSeparator;
    return out;
}

// A standard library that does not offer floating-point to_chars in full
// (no __cpp_lib_to_chars) formats with printf, whose numeric locale the
// program keeps at "C".
std::string Fixed(double v, int decimals) {
    // The largest double has 309 digits before the point; with a sign, the point and the single
    // decimal asked for here, 400 characters leave ample room, so ec needs no check.
    char buf[400];
#if __cpp_lib_to_chars >= 201611L
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return std::string(buf, end);
#else
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
#endif
}

std::string Scientific(double v, int decimals) {
    // The longest result with two decimals is of the form "-1.23e+308", ten characters.
    char buf[32];
#if __cpp_lib_to_chars >= 201611L
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, decimals);
    return std::string(buf, end);
#else
    std::snprintf(buf, sizeof buf, "%.*e", decimals, v);
    return buf;
#endif
}

// Counts the characters before the point, leaving out a minus sign: "-64.1" gives 2. Text without
// a point, such as "100", makes find return npos, which min cuts down to the whole length, 3.
std::size_t IntegerDigits(std::string_view fixed) {
    if (!fixed.empty() && fixed.front() == '-') fixed.remove_prefix(1);
    return std::min(fixed.find('.'), fixed.size());
}

}  // namespace

// The notation is chosen from the rounded text, not from the value, so a rate that rounds up
// across a limit lands in the right form: 99.96 becomes "100.0" at one decimal, has three integer
// digits and goes on to the next step.
std::string FormatRate(double fps) {
    // NaN and infinity must leave before the digit count: "inf" has no point, would count as three
    // digits and come out as "inf.0".
    if (std::isnan(fps)) return "NAN";
    if (std::isinf(fps)) return fps > 0 ? "INF" : "-INF";
    // Below 100 one decimal keeps within three significant digits; from 100
    // on the tenths fall away and show as ".0".
    std::string text = Fixed(fps, 1);
    if (IntegerDigits(text) <= 2) return WithSeparator(text);
    text = Fixed(fps, 0);
    // The ".0" is added before the swap so that its point becomes the chosen separator too: 123.4
    // gives "123", then "123.0".
    if (IntegerDigits(text) <= 3) return WithSeparator(text + ".0");

    // Reached when the rounded whole number has four digits or more: 999.6 rounds to "1000" and is
    // written "1.00E+03".
    text = Scientific(fps, 2);
    // The value is finite here, so scientific form always contains an 'e' and find cannot miss.
    text[text.find('e')] = 'E';
    return WithSeparator(text);
}
