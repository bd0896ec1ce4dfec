// SPDX-License-Identifier: MIT
// Shared inside the OS layer only: the Win32 headers and the conversions
// between the layer's opaque handles and the system's own.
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

// The layer's constants are handed to the system as they are, and its codes
// for what the system reports are the system's.
static_assert(SwShowNormal == SW_SHOWNORMAL && SwShowMaximized == SW_SHOWMAXIMIZED);
static_assert(ObjDc == OBJ_DC && ObjMemDc == OBJ_MEMDC && ObjMetaDc == OBJ_METADC &&
              ObjEnhMetaDc == OBJ_ENHMETADC);
static_assert(PfdDoubleBuffer == PFD_DOUBLEBUFFER && PfdStereo == PFD_STEREO &&
              PfdDrawToWindow == PFD_DRAW_TO_WINDOW && PfdDrawToBitmap == PFD_DRAW_TO_BITMAP &&
              PfdSupportGdi == PFD_SUPPORT_GDI && PfdSupportOpenGL == PFD_SUPPORT_OPENGL &&
              PfdGenericFormat == PFD_GENERIC_FORMAT && PfdNeedPalette == PFD_NEED_PALETTE);
static_assert(PfdTypeRgba == PFD_TYPE_RGBA && PfdTypeColorIndex == PFD_TYPE_COLORINDEX &&
              PfdMainPlane == PFD_MAIN_PLANE && PfdOverlayPlane == PFD_OVERLAY_PLANE &&
              PfdUnderlayPlane == PFD_UNDERLAY_PLANE);
static_assert(ErrorInvalidDc == ERROR_INVALID_HANDLE && ErrorInvalidParameter == ERROR_INVALID_PARAMETER &&
              ErrorLibraryNotLoaded == ERROR_MOD_NOT_FOUND && ErrorNoEntryPoint == ERROR_PROC_NOT_FOUND &&
              ErrorInvalidWindow == ERROR_INVALID_WINDOW_HANDLE &&
              ErrorInvalidPixelFormat == ERROR_INVALID_PIXEL_FORMAT);

// The layer's descriptor and palette entry are the system's, field for field.
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == sizeof(::PIXELFORMATDESCRIPTOR));
static_assert(sizeof(PALETTEENTRY) == sizeof(::PALETTEENTRY));
static_assert(offsetof(LOGPALETTE, palPalEntry) == offsetof(::LOGPALETTE, palPalEntry));

}  // namespace os
