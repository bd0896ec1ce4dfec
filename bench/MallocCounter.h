// SPDX-License-Identifier: MIT
// Counts the calls to malloc, calloc and realloc of the whole process:
// everything, Mesa and the X libraries included. Allocations through
// operator new are counted apart, and reach malloc too.
#pragma once

namespace MallocCounter {

long Mallocs();

}  // namespace MallocCounter
