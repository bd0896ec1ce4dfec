// SPDX-License-Identifier: MIT
// The lattice the surface and the walls are drawn from, and the largest
// corner of it a frame may draw. The complexity control's range and the
// sizes of the scene's arrays both follow from these.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kGridSize = 128;
// Each strip pairs a row with the next one, so at most kGridSize - 1 rows.
inline constexpr std::int32_t kMinComplexity = 2;
inline constexpr std::int32_t kMaxComplexity = kGridSize - 1;
