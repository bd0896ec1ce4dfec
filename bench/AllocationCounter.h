// SPDX-License-Identifier: MIT
// Counts the heap allocations of the whole process: operator new (the
// program's C++ code, FLTK and the C++ library) and malloc (everything,
// Mesa and the X libraries included).
#pragma once

namespace AllocationCounter {

long News();
long Mallocs();

}  // namespace AllocationCounter
