// SPDX-License-Identifier: MIT
// The operating-system services the program calls directly. Handles are
// opaque, and no type of a toolkit or a platform appears here: what a half
// shares with the form layer's half above it (a window's native id, the
// display) is in that half's toolkit/ folder, seen by the form layer's half only. Each
// half lives in folders of its own, named in cmake/Platforms.cmake: the
// Linux half (X11, GLX, POSIX) in x11/, the only files of the OS layer that
// include X11 or GLX headers; the Windows half, in win32/, calls the Win32
// functions of the same names; the browser's, in web/. The constants spell Windows' names in
// mixed case (SwShowMaximized for SW_SHOWMAXIMIZED), so that no windows.h
// macro rewrites them and the headers may come in any order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "OsErrorCodes.h"

namespace os {

using HWND = std::uintptr_t;             // a native window id; 0 is none
using HDC = struct DeviceContext*;       // display + drawable; null is none
using HGLRC = struct RenderingContext*;  // null is none
using HMODULE = void*;                   // a loaded library; null is none
using HPALETTE = struct Palette*;        // null is none
using DWORD = std::uint32_t;
using BOOL = int;

// ---- windows -------------------------------------------------------------
constexpr int SwShowNormal = 1;
constexpr int SwShowMaximized = 3;

// SwShowMaximized: shows the window at once, borderless and covering the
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

// ---- OpenGL libraries ----------------------------------------------------
// The OpenGL and GLU libraries the binding loads, by the names LoadLibraryA
// takes, and the OpenGL library's own lookup of entry points by name, which
// the binding asks for what the library does not export where
// lookUpUnexported is set. Each half's OsOpenGL.h gives them as GLLibraries.
struct GLLibraryNames {
    const char* gl;
    const char* glu;
    const char* procAddress;
    bool lookUpUnexported;
};

// ---- device contexts and pixel formats -----------------------------------
constexpr DWORD ObjDc = 3;
constexpr DWORD ObjMemDc = 10;
constexpr DWORD ObjMetaDc = 4;
constexpr DWORD ObjEnhMetaDc = 12;
DWORD GetObjectType(HDC dc);

constexpr DWORD PfdDoubleBuffer = 0x00000001;
constexpr DWORD PfdStereo = 0x00000002;
constexpr DWORD PfdDrawToWindow = 0x00000004;
constexpr DWORD PfdDrawToBitmap = 0x00000008;
constexpr DWORD PfdSupportGdi = 0x00000010;
constexpr DWORD PfdSupportOpenGL = 0x00000020;
constexpr DWORD PfdGenericFormat = 0x00000040;
constexpr DWORD PfdNeedPalette = 0x00000080;
constexpr std::uint8_t PfdTypeRgba = 0;
constexpr std::uint8_t PfdTypeColorIndex = 1;
constexpr std::int8_t PfdMainPlane = 0;
constexpr std::int8_t PfdOverlayPlane = 1;
constexpr std::int8_t PfdUnderlayPlane = -1;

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
// window is shown. Raises ErrorNoDisplay without a display.
void PrepareWindowVisual(const PIXELFORMATDESCRIPTOR& request);

// ---- fonts ---------------------------------------------------------------
// Starts reading the system's font configuration beside the work that
// follows (PrepareWindowVisual); the reading touches no display connection.
void StartReadingFonts();
// Waits for that reading, or reads now when none was started; raises
// ErrorNoFonts when no font is there for the windows' texts.
void RaiseUnlessFontsFound();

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
// call, or one of the layer's codes (ErrorNoDisplay, ErrorInvalidParameter,
// ...), whose values each half gives in its OsErrorCodes.h. On Windows it is
// the system's own code, and so are the layer's codes for what the system
// reports.
DWORD GetLastError();
void SetLastError(DWORD code);
// Records a failure with a text of its own, which SysErrorMessage gives for
// that code until the next failure is recorded.
void SetLastError(DWORD code, std::string text);
std::string SysErrorMessage(DWORD code);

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
// The text with each "%s" in turn replaced by the next value. A translated
// text is filled this way, never used as a format: a catalog's "%n" stays text.
std::string Filled(const char* text, std::initializer_list<std::string> values);

// ---- process -------------------------------------------------------------
// The process-wide state the program needs before anything else runs: the
// platform's handlers for its faults and for the loss of its display
// server, then the floating-point state (SetupFloatingPoint). Called first
// thing in main, through forms::SetupProcess.
void SetupProcess();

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
