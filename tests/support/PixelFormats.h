// SPDX-License-Identifier: MIT
// What the display offers, asked of it, so that the tests hold the pixel
// format rules on any driver rather than one driver's list.
#pragma once

#include <cstdlib>
#include <optional>

#include "OsServices.h"

// The depth-buffer sizes of the formats like `chosen` in everything the
// chooser weighs besides the depth, nearest to `asked` first and, between
// two equally near, the larger.
inline std::optional<int> NearestOfferedDepth(os::HDC dc, const os::PIXELFORMATDESCRIPTOR& chosen,
                                              int asked) {
    std::optional<int> best;
    const int count = os::DescribePixelFormat(dc, 1, 0, nullptr);
    for (int format = 1; format <= count; ++format) {
        os::PIXELFORMATDESCRIPTOR f{};
        os::DescribePixelFormat(dc, format, sizeof f, &f);
        if (f.dwFlags != chosen.dwFlags || f.iPixelType != chosen.iPixelType ||
            f.iLayerType != chosen.iLayerType || f.cColorBits != chosen.cColorBits ||
            f.cStencilBits != chosen.cStencilBits || f.cAccumBits != chosen.cAccumBits ||
            f.cAuxBuffers != chosen.cAuxBuffers)
            continue;
        const int d = f.cDepthBits;
        if (!best || std::abs(d - asked) < std::abs(*best - asked) ||
            (std::abs(d - asked) == std::abs(*best - asked) && d > *best))
            best = d;
    }
    return best;
}

// Whether any format of the display lies in a plane of the given type.
inline bool OffersLayer(os::HDC dc, std::int8_t layerType) {
    const int count = os::DescribePixelFormat(dc, 1, 0, nullptr);
    for (int format = 1; format <= count; ++format) {
        os::PIXELFORMATDESCRIPTOR f{};
        os::DescribePixelFormat(dc, format, sizeof f, &f);
        if (f.iLayerType == layerType) return true;
    }
    return false;
}
