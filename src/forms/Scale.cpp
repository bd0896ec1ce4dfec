// SPDX-License-Identifier: MIT
#include "Scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale>
#include <sstream>
#include <version>

namespace forms {

namespace {

double Quarters(double value) { return std::floor(value * 4 + 0.5) / 4; }

// Beyond it a panel no longer fits a screen, and a design length times the
// scale may leave the range of int.
constexpr int kLargestScale = 4;

double scaleInUse = 1;

// The whole text as a number in the "C" locale's form. A standard library
// that does not offer floating-point from_chars (no __cpp_lib_to_chars)
// reads it with a stream in the classic locale, kept from taking a leading
// blank or sign, as from_chars takes none.
bool ParseNumber(const char* text, const char* end, double& value) {
#if __cpp_lib_to_chars >= 201611L
    auto [stop, error] = std::from_chars(text, end, value);
    return error == std::errc() && stop == end;
#else
    if (text == end || *text == '+') return false;
    std::istringstream in(std::string(text, end));
    in.imbue(std::locale::classic());
    in >> std::noskipws >> value;
    return !in.fail() && in.peek() == std::char_traits<char>::eof();
#endif
}

}  // namespace

double ScaleForDpi(double dpi) {
    if (!(dpi > 0) || !std::isfinite(dpi)) return 1;
    return std::max(1.0, Quarters(dpi / 96));
}

std::optional<double> ParseScale(const char* text) {
    if (!text) return std::nullopt;
    const char* end = text + std::strlen(text);
    double value = 0;
    if (!ParseNumber(text, end, value) || !(value >= 1 && value <= kLargestScale)) return std::nullopt;
    return Quarters(value);
}

double ChooseScale(const char* override, double desktopDpi, const char* wholeScale, std::string& complaint) {
    complaint.clear();
    if (override) {
        if (auto scale = ParseScale(override)) return *scale;
        complaint = "DUNREL_SCALE must be a number from 1 to 4, not \"" + std::string(override) +
                    "\"; the scale is 1.";
        return 1;
    }
    if (desktopDpi > 0) {
        // A density under 96 dpi leaves the design as it is.
        if (std::isfinite(desktopDpi) && desktopDpi < kLargestScale * 96 + 12) return ScaleForDpi(desktopDpi);
        char dpi[32];
        std::snprintf(dpi, sizeof dpi, "%.6g", desktopDpi);
        complaint = "Xft.dpi must give a scale of at most 4 (under 396 dpi), not " + std::string(dpi) +
                    " dpi; the scale is 1.";
        return 1;
    }
    if (wholeScale) {
        const char* end = wholeScale + std::strlen(wholeScale);
        int whole = 0;
        auto [stop, error] = std::from_chars(wholeScale, end, whole);
        if (error == std::errc() && stop == end && whole >= 1 && whole <= kLargestScale) return whole;
        complaint = "GDK_SCALE must be a whole number from 1 to 4, not \"" + std::string(wholeScale) +
                    "\"; the scale is 1.";
    }
    return 1;
}

double DisplayScale() { return scaleInUse; }
void SetDisplayScale(double scale) { scaleInUse = scale; }

int Scaled(int design, double scale) { return int(std::floor(design * scale + 0.5)); }

int ScaledLength(int start, int length, double scale) {
    return Scaled(start + length, scale) - Scaled(start, scale);
}

int Unscaled(int device, double scale) { return int(std::floor(device / scale + 0.5)); }

}  // namespace forms
