// SPDX-License-Identifier: MIT
// The compiled catalogs (msgfmt's .mo form) built into the program from po/.
#pragma once

#include <cstddef>

extern const unsigned char kEnglishCatalog[];
extern const std::size_t kEnglishCatalogSize;
