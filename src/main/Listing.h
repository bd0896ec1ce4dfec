// SPDX-License-Identifier: MIT
// The live code listing over which the light-parameter scroll bars lie: its
// initial text, the scroll bars' design and, for each scroll-bar handler,
// the line it writes and the value it stores. No form or renderer here, so
// every rule can be checked on its own.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace listing {

// The 59 lines the listing starts with.
const std::vector<std::string>& InitialLines();

// Decimal digits, "-" before a negative value.
std::string IntegerText(long long value);

// The shortest decimal form with at most four significant digits: no
// trailing zeros, no point for a whole value, never exponent notation, and
// forms::FormatSettings.DecimalSeparator as the point.
std::string ShortDecimalText(long double value);

enum class Handler {
    Complexity,    // sDIMChange
    Ambient,       // sAMB0Change
    Diffuse,       // sDIF0Change
    Specular,      // sSPE0Change
    Position,      // sPos0Change
    PositionW,     // sPos3Change
    Direction,     // sDir0Change
    SpotCutoff,    // sSCChange
    SpotExponent,  // sSEChange
    ConstantAtt,   // sLCAChange
    LinearAtt,     // sLLAChange
    QuadraticAtt,  // sLQAChange
};

struct ScrollBarDesign {
    const char* name;
    int tag;
    int min, max, position;
    int left, top, width, height;
    std::optional<bool> ctl3d;  // empty: taken from the parent
    Handler handler;
};

// Every scroll bar over the listing, in the order they are created.
const std::array<ScrollBarDesign, 25>& ScrollBars();

// What one move of a scroll bar does: the listing line to replace, its new
// text, and the value for the renderer, kept in extended precision until it
// is stored.
struct LineChange {
    int line;
    std::string text;
    long double value;
};

// p is the scroll bar's position, t its Tag.
LineChange ComplexityChange(int p);
LineChange AmbientChange(int p, int t);
LineChange DiffuseChange(int p, int t);
LineChange SpecularChange(int p, int t);
LineChange PositionChange(int p, int t);
LineChange PositionWChange(int p);
LineChange DirectionChange(int p, int t);
LineChange SpotCutoffChange(int p);
LineChange SpotExponentChange(int p);
LineChange ConstantAttChange(int p);
LineChange LinearAttChange(int p);
LineChange QuadraticAttChange(int p);

}  // namespace listing
