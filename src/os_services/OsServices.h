// SPDX-License-Identifier: MIT
// The operating-system services the program calls directly. Handles are
// opaque, and no type of a toolkit or a platform appears here: what a half
// shares with the form layer's half above it (a window's native id, the
// display) is in that half's own header, x11/include or win32/include. The
// Linux half (X11, GLX, POSIX) lives in x11/, the only files of the OS layer
// that include X11 or GLX headers; the Windows half, in win32/, calls the
// Win32 functions of the same names.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace os {

using HWND = std::uintptr_t;             // a native window id; 0 is none
using HDC = struct DeviceContext*;       // display + drawable; null is none
using HGLRC = struct RenderingContext*;  // null is none
using HMODULE = void*;                   // a loaded library; null is none
using HPALETTE = struct Palette*;        // null is none
using DWORD = std::uint32_t;
using BOOL = int;

// ---- windows -------------------------------------------------------------
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;

// SW_SHOWMAXIMIZED: shows the window at once, borderless and covering the
// screen, still listed in the taskbar; its reported sizes are then the
// screen's.
BOOL ShowWindow(HWND window, int command);
// A device context for the window's client area, valid until the program ends.
HDC GetDC(HWND window);
// A device context for an off-screen drawable (an X pixmap), for callers
// that draw into memory.
HDC CreateMemoryDC(int width, int height, int depth);

// ---- screen density ------------------------------------------------------
// The dots per inch the desktop publishes for the screen: the Xft.dpi
// resource on X11, the screen's LOGPIXELSY on Windows; 0 where there is none.
// On Windows it first declares the program DPI-aware, so that the system
// tells the truth and draws the program unstretched: call it once, before
// the first window is made.
double DesktopDpi();

// ---- time ----------------------------------------------------------------
// Milliseconds of a monotonic clock, wrapping at 2^32.
DWORD GetTickCount();
void Sleep(DWORD milliseconds);
// Tests script the clock: null restores the real one.
using TickSource = DWORD (*)();
using SleepSink = void (*)(DWORD);
void SetClockForTesting(TickSource ticks, SleepSink sleep);

// ---- libraries -----------------------------------------------------------
// A bare file name is looked up among the system's libraries only, never in
// the program's own folder, where anyone could have dropped a file of that name.
HMODULE LoadLibraryA(const char* fileName);
void* GetProcAddress(HMODULE library, const char* symbol);
BOOL FreeLibrary(HMODULE library);

// ---- device contexts and pixel formats -----------------------------------
constexpr DWORD OBJ_DC = 3;
constexpr DWORD OBJ_MEMDC = 10;
constexpr DWORD OBJ_METADC = 4;
constexpr DWORD OBJ_ENHMETADC = 12;
DWORD GetObjectType(HDC dc);

constexpr DWORD PFD_DOUBLEBUFFER = 0x00000001;
constexpr DWORD PFD_STEREO = 0x00000002;
constexpr DWORD PFD_DRAW_TO_WINDOW = 0x00000004;
constexpr DWORD PFD_DRAW_TO_BITMAP = 0x00000008;
constexpr DWORD PFD_SUPPORT_GDI = 0x00000010;
constexpr DWORD PFD_SUPPORT_OPENGL = 0x00000020;
constexpr DWORD PFD_GENERIC_FORMAT = 0x00000040;
constexpr DWORD PFD_NEED_PALETTE = 0x00000080;
constexpr std::uint8_t PFD_TYPE_RGBA = 0;
constexpr std::uint8_t PFD_TYPE_COLORINDEX = 1;
constexpr std::int8_t PFD_MAIN_PLANE = 0;
constexpr std::int8_t PFD_OVERLAY_PLANE = 1;
constexpr std::int8_t PFD_UNDERLAY_PLANE = -1;

// The Windows layout, 40 bytes.
struct PIXELFORMATDESCRIPTOR {
    std::uint16_t nSize;
    std::uint16_t nVersion;
    DWORD dwFlags;
    std::uint8_t iPixelType;
    std::uint8_t cColorBits;
    std::uint8_t cRedBits, cRedShift, cGreenBits, cGreenShift, cBlueBits, cBlueShift;
    std::uint8_t cAlphaBits, cAlphaShift;
    std::uint8_t cAccumBits, cAccumRedBits, cAccumGreenBits, cAccumBlueBits, cAccumAlphaBits;
    std::uint8_t cDepthBits;
    std::uint8_t cStencilBits;
    std::uint8_t cAuxBuffers;
    std::int8_t iLayerType;
    std::uint8_t bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
};
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40);

// Formats are numbered from 1; 0 means none matched. Matching is closest,
// not "at least".
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* request);
// Fails (false, with a last error) when the drawable cannot take the format.
BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* request);
// Returns the highest format number, 0 on failure.
int DescribePixelFormat(HDC dc, int format, unsigned size, PIXELFORMATDESCRIPTOR* out);

// Picks the visual every window of the program is created with: the one
// ChoosePixelFormat would pick for `request`. Called once before the first
// window is shown. Raises ERROR_NO_DISPLAY without a display, ERROR_NO_FONTS
// when no font is there for the windows' texts.
void PrepareWindowVisual(const PIXELFORMATDESCRIPTOR& request);

// ---- rendering contexts --------------------------------------------------
HGLRC wglCreateLayerContext(HDC dc, int layerPlane);
BOOL wglMakeCurrent(HDC dc, HGLRC context);  // (null, null) releases
BOOL SwapBuffers(HDC dc);

// ---- palettes ------------------------------------------------------------
struct PALETTEENTRY {
    std::uint8_t peRed, peGreen, peBlue, peFlags;
};
struct LOGPALETTE {
    std::uint16_t palVersion;
    std::uint16_t palNumEntries;
    PALETTEENTRY palPalEntry[256];
};
HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
unsigned RealizePalette(HDC dc);
// The palette selected into a device context, null for none.
HPALETTE GetCurrentPalette(HDC dc);
// Copies up to `count` entries from `start`; returns how many were copied.
unsigned GetPaletteEntries(HPALETTE palette, unsigned start, unsigned count, PALETTEENTRY* out);

// ---- errors --------------------------------------------------------------
// The calling thread's last failure: an errno value for a failed system
// call, or one of the codes below. On Windows it is the system's own code.
DWORD GetLastError();
void SetLastError(DWORD code);
// Records a failure with a text of its own, which SysErrorMessage gives for
// that code until the next failure is recorded.
void SetLastError(DWORD code, std::string text);
std::string SysErrorMessage(DWORD code);

constexpr DWORD ERROR_NO_DISPLAY = 0x20000001;          // no X display open
constexpr DWORD ERROR_INVALID_DC = 0x20000002;          // not a device context of ours
constexpr DWORD ERROR_LIBRARY_NOT_LOADED = 0x20000003;  // dlopen failed (text: dlerror)
constexpr DWORD ERROR_NO_GLX = 0x20000004;              // the display has no GLX
constexpr DWORD ERROR_NO_PIXEL_FORMAT = 0x20000005;     // nothing matches the request
constexpr DWORD ERROR_PIXEL_FORMAT_NOT_SETTABLE = 0x20000006;
constexpr DWORD ERROR_CONTEXT_NOT_CREATED = 0x20000007;
constexpr DWORD ERROR_INVALID_PALETTE = 0x20000008;
constexpr DWORD ERROR_INVALID_WINDOW = 0x20000009;        // no window of the program has this id
constexpr DWORD ERROR_INVALID_PIXEL_FORMAT = 0x2000000A;  // no such format, or none set yet
constexpr DWORD ERROR_INVALID_CONTEXT = 0x2000000B;    // not a rendering context, or unfit for the drawable
constexpr DWORD ERROR_INVALID_PARAMETER = 0x2000000C;  // a size, depth or count out of range
constexpr DWORD ERROR_NO_FONTS = 0x2000000E;          // the font configuration lists no font
#ifdef _WIN32
constexpr DWORD ERROR_NO_ENTRY_POINT = 127;  // the system's own code for a symbol not found
#else
constexpr DWORD ERROR_NO_ENTRY_POINT = 0x2000000D;  // a library lacks a symbol the program calls
#endif

// The exception a failing OS call is reported with; its message is
// "System Error.  Code: %d.\n<text>", or "A call to an OS function failed"
// for code 0.
class EOSError : public std::runtime_error {
public:
    explicit EOSError(DWORD code);
    DWORD ErrorCode;
};
[[noreturn]] void RaiseLastOSError();

// ---- language ------------------------------------------------------------
// Chooses the language of the program's texts from the user's settings: the
// locale's messages on Linux, the display language on Windows. Called once
// at start, before the first text is translated.
void SelectUserLanguage();
// The text in the chosen language: the program's texts are written in Czech,
// as designed, and stay as written where the language has no translation.
const char* Translate(const char* text);

// ---- heap ----------------------------------------------------------------
// Keeps memory that the frames free and allocate again in the process.
// Called first thing at program start.
void SetupHeap();
// Every library the process loads from here on, the system's own loads
// included, comes from the system's folder only. Called at program start.
void RestrictLibrarySearch();

// ---- floating point ------------------------------------------------------
// All exceptions masked, round to nearest; on x86 the x87 word 0x133F.
void SetupFloatingPoint();

}  // namespace os
