// SPDX-License-Identifier: MIT
// Shared inside the OS layer only: the Win32 headers and the conversions
// between the layer's opaque handles and the system's own. OsServices.h comes
// first: windows.h defines the PFD_, OBJ_ and ERROR_ names of its constants
// as macros, which would rewrite its declarations.
#pragma once

#include "OsServices.h"
#include "OsWin32.h"

#include <windows.h>

#include <cstddef>

namespace os {

inline ::HWND Native(HWND window) { return reinterpret_cast<::HWND>(window); }
inline ::HDC Native(HDC dc) { return reinterpret_cast<::HDC>(dc); }
inline ::HGLRC Native(HGLRC context) { return reinterpret_cast<::HGLRC>(context); }
inline ::HMODULE Native(HMODULE library) { return static_cast<::HMODULE>(library); }
inline ::HPALETTE Native(HPALETTE palette) { return reinterpret_cast<::HPALETTE>(palette); }

inline HDC Ours(::HDC dc) { return reinterpret_cast<HDC>(dc); }
inline HGLRC Ours(::HGLRC context) { return reinterpret_cast<HGLRC>(context); }
inline HPALETTE Ours(::HPALETTE palette) { return reinterpret_cast<HPALETTE>(palette); }

// The layer's descriptor and palette entry are the system's, field for field.
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == sizeof(::PIXELFORMATDESCRIPTOR));
static_assert(sizeof(PALETTEENTRY) == sizeof(::PALETTEENTRY));
static_assert(offsetof(LOGPALETTE, palPalEntry) == offsetof(::LOGPALETTE, palPalEntry));

}  // namespace os
