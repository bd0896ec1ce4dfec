// SPDX-License-Identifier: MIT
#include "Listing.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <version>

#include "SceneGrid.h"
#include "SysUtils.h"

namespace listing {

const std::vector<std::string>& InitialLines() {
    // The values shown must agree with the start positions in ScrollBars() and with
    // CmyRenderer::Init, since no handler runs at start-up to bring them into line. Diffuse, for
    // example, is 0.8 here, position 8 there and 0.8f in Init.
    static const std::vector<std::string> lines = {
        "var position, direction, ",
        "      ambient, diffuse, specular: TVector4f;",
        "",
        "procedure Init;",
        "begin",
        "  glEnable(GL_LIGHTING);",
        "  glEnable(GL_LIGHT0);",
        "  Scene_Init;",
        "end;",
        "",
        "procedure Render;",
        "begin",
        "  Scene_Complexity:= 32;",
        "",
        "  ambient[0]:=0.1; ",
        "  ambient[1]:=0.1; ",
        "  ambient[2]:=0.1; ",
        "  ambient[3]:=0.1;",
        "",
        "  glLightfv(GL_LIGHT0,GL_AMBIENT,@ambient[0]);",
        "",
        "  diffuse[0]:=0.8; ",
        "  diffuse[1]:=0.8; ",
        "  diffuse[2]:=0.8; ",
        "  diffuse[3]:=0.8;",
        "",
        "  glLightfv(GL_LIGHT0,GL_DIFFUSE,@diffuse[0]);",
        "",
        "  specular[0]:=1;",
        "  specular[1]:=1;",
        "  specular[2]:=1;",
        "  specular[3]:=1;",
        "",
        "  glLightfv(GL_LIGHT0,GL_SPECULAR,@specular[0]);",
        "",
        "  position[0]:= 10; ",
        "  position[1]:= 5;",
        "  position[2]:= 10;   ",
        "  position[3]:= 1;",
        "",
        "  glLightfv(GL_LIGHT0,GL_POSITION,@position[0]);",
        "",
        "  direction[0]:= -1; ",
        "  direction[1]:= 0; ",
        "  direction[2]:= 0; ",
        "",
        "  glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION,@direction[0]);",
        "",
        "  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 180);",
        "  glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0);",
        "",
        "  glLightf(GL_LIGHT0,GL_CONSTANT_ATTENUATION, 0.5);",
        "",
        "  glLightf(GL_LIGHT0,GL_LINEAR_ATTENUATION, 0.08);",
        "",
        "  glLightf(GL_LIGHT0,GL_QUADRATIC_ATTENUATION, 0.001);",
        "",
        "  Scene_Draw;",
        "end;",
    };
    return lines;
}

std::string IntegerText(long long value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

// Works on the digits and exponent of the scientific form. For 0.08 that form is "8.000e-02": the
// digits shrink to "8", the exponent is -2, and one zero is put before the 8 to give "0.08".
std::string ShortDecimalText(long double value) {
    // Round to four significant digits in scientific form, then lay the
    // digits out in plain notation ourselves: to_chars' general format would
    // switch to exponents for very small or large values.
    char buf[64];
#if __cpp_lib_to_chars >= 201611L
    // One digit before the point and three after make four significant digits. A carry is already
    // settled in the exponent: 9.9996 arrives as "1.000e+01", so later steps need not care.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 3);
    std::string_view sci(buf, end - buf);
#else
    // Without floating-point to_chars in full (no __cpp_lib_to_chars), printf,
    // in the "C" numeric locale the program keeps, writes the same form.
    std::snprintf(buf, sizeof buf, "%.3Le", value);
    std::string_view sci(buf);
#endif
    if (sci.find_first_of("0123456789") == std::string_view::npos) return std::string(sci);  // inf or nan

    // The sign is set aside so that only digits are handled below, and put back when the text is
    // assembled.
    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const auto e = sci.find('e');
    std::string digits;
    // Dropping the point leaves bare digits, "1.235" becoming "1235"; the exponent alone now says
    // where the point belongs.
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Returning before the sign is added back also turns a negative zero into plain "0".
    if (digits == "0") return "0";

    std::string intPart, fracPart;
    if (exponent >= 0) {
        // Exponent n means n + 1 digits before the point.
        const auto intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            // Puts back zeros that were stripped as trailing but hold a place: 60 has the digits
            // "6" and needs two, so it becomes "60".
            intPart = digits + std::string(intDigits - digits.size(), '0');
        } else {
            // The digits reach past the point: 12.5 has "125" and exponent 1, so it splits into
            // "12" and "5".
            intPart = digits.substr(0, intDigits);
            fracPart = digits.substr(intDigits);
        }
    } else {
        intPart = "0";
        // Exponent -1 needs no zero after the point, as in 0.5; each step lower adds one.
        fracPart = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }

    std::string text = negative ? "-" : "";
    text += intPart;
    // A whole value has no fraction part and so gets no separator.
    if (!fracPart.empty()) {
        text += forms::FormatSettings.DecimalSeparator;
        text += fracPart;
    }
    return text;
}

const std::array<ScrollBarDesign, 25>& ScrollBars() {
    using H = Handler;
    // The order must match kBarMembers, which pairs with this table by index. Bars in one group
    // sit 13 apart in top, one to each listing line. The four numbers after the tag and before the
    // bounds' own four end at the start position: tag, then minimum, maximum, position. sPos3 has
    // tag 0 although it controls element 3, because its handler does not use the tag.
    static const std::array<ScrollBarDesign, 25> bars = {{
        {"sDIM", 0, kMinComplexity, kMaxComplexity, 32, 128, 159, 97, 9, false, H::Complexity},
        {"sAMB0", 0, -10, 10, 1, 99, 186, 97, 9, true, H::Ambient},
        {"sAMB1", 1, -10, 10, 1, 99, 199, 97, 9, std::nullopt, H::Ambient},
        {"sAMB2", 2, -10, 10, 1, 99, 212, 97, 9, std::nullopt, H::Ambient},
        {"sAMB3", 3, -10, 10, 1, 99, 225, 97, 9, std::nullopt, H::Ambient},
        {"sDIF0", 0, -10, 10, 8, 99, 274, 97, 9, true, H::Diffuse},
        {"sDIF1", 1, -10, 10, 8, 99, 287, 97, 9, std::nullopt, H::Diffuse},
        {"sDIF2", 2, -10, 10, 8, 99, 300, 97, 9, std::nullopt, H::Diffuse},
        {"sDIF3", 3, -10, 10, 8, 99, 313, 97, 9, std::nullopt, H::Diffuse},
        {"sSPE0", 0, -10, 10, 10, 99, 367, 97, 9, true, H::Specular},
        {"sSPE1", 1, -10, 10, 10, 99, 380, 97, 9, true, H::Specular},
        {"sSPE2", 2, -10, 10, 10, 99, 393, 97, 9, true, H::Specular},
        {"sSPE3", 3, -10, 10, 10, 99, 406, 97, 9, true, H::Specular},
        {"sPos0", 0, -200, 600, 100, 99, 458, 97, 9, true, H::Position},
        {"sPos1", 1, -200, 600, 50, 99, 471, 97, 9, std::nullopt, H::Position},
        {"sPos2", 2, -200, 600, 100, 99, 484, 97, 9, std::nullopt, H::Position},
        {"sPos3", 0, 0, 1, 1, 99, 497, 97, 9, std::nullopt, H::PositionW},
        {"sDir0", 0, -100, 100, -100, 104, 549, 97, 9, false, H::Direction},
        {"sDir1", 1, -100, 100, 0, 104, 562, 97, 9, std::nullopt, H::Direction},
        {"sDir2", 2, -100, 100, 0, 104, 575, 97, 9, std::nullopt, H::Direction},
        {"sSC", 0, 0, 91, 91, 251, 628, 65, 9, std::nullopt, H::SpotCutoff},
        {"sSE", 0, 0, 128, 0, 251, 641, 65, 9, std::nullopt, H::SpotExponent},
        {"sLCA", 0, 0, 5000, 500, 209, 678, 97, 9, std::nullopt, H::ConstantAtt},
        {"sLLA", 0, 0, 1000, 80, 209, 704, 97, 9, std::nullopt, H::LinearAtt},
        {"sLQA", 0, 0, 500, 1, 209, 730, 97, 9, std::nullopt, H::QuadraticAtt},
    }};
    return bars;
}

namespace {

// Only the text is rounded; the value passed on is v itself. No bar loses digits in its text, as
// even 4999 thousandths fits in four: "4.999".
LineChange Decimal(int line, const std::string& prefix, long double v, const char* suffix) {
    return {line, prefix + ShortDecimalText(v) + suffix, v};
}

LineChange Integer(int line, const std::string& prefix, long long v, const char* suffix) {
    return {line, prefix + IntegerText(v) + suffix, static_cast<long double>(v)};
}

// "  name[t]:= value;" on line first + t.
LineChange Component(int first, const char* name, int t, long double v) {
    return Decimal(first + t, std::string("  ") + name + "[" + IntegerText(t) + "]:= ", v, ";");
}

}  // namespace

LineChange ComplexityChange(int p) { return Integer(12, "  Scene_Complexity:= ", p, ";"); }

// Positions are tenths. The long double divisor avoids integer division, which would turn 3 / 10
// into 0.
LineChange AmbientChange(int p, int t) { return Component(14, "ambient", t, p / 10.0L); }
LineChange DiffuseChange(int p, int t) { return Component(21, "diffuse", t, p / 10.0L); }
LineChange SpecularChange(int p, int t) { return Component(28, "specular", t, p / 10.0L); }
LineChange PositionChange(int p, int t) { return Component(35, "position", t, p / 10.0L); }

// Written unscaled, as w is a switch between 0, a directional light, and 1, a light with a place.
LineChange PositionWChange(int p) { return Integer(38, "  position[3]:= ", p, ";"); }

// Positions are hundredths here: -25 becomes "-0.25".
LineChange DirectionChange(int p, int t) { return Component(42, "direction", t, p / 100.0L); }

// The last step of the bar means "no spot light", which OpenGL spells 180.
LineChange SpotCutoffChange(int p) {
    // Positions 0 to 90 pass through as degrees and 91 becomes 180. The mapped number goes into
    // both text and value, so the listing shows what the light uses.
    return Integer(48, "  glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, ", p >= 91 ? 180 : p, ");");
}

LineChange SpotExponentChange(int p) {
    // The bar's range of 0 to 128 is the range OpenGL accepts for this exponent, so no scaling is
    // needed.
    return Integer(49, "  glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, ", p, ");");
}

LineChange ConstantAttChange(int p) {
    // Attenuations are in thousandths: 500 gives "0.5".
    return Decimal(51, "  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, ", p / 1000.0L, ");");
}

LineChange LinearAttChange(int p) {
    return Decimal(53, "  glLightf(GL_LIGHT0,GL_LINEAR_ATTENUATION, ", p / 1000.0L, ");");
}

LineChange QuadraticAttChange(int p) {
    // The start position 1 gives "0.001", the smallest step above zero this bar can set.
    return Decimal(55, "  glLightf(GL_LIGHT0,GL_QUADRATIC_ATTENUATION, ", p / 1000.0L, ");");
}

}  // namespace listing
