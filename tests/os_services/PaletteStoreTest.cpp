// SPDX-License-Identifier: MIT
// Realising a logical palette stores its colours into the colormap of a
// window whose visual has writable colours, on a server with an 8-bit
// PseudoColor screen of its own.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ChildProcess.h"
#include "OsServices.h"

// Last: its macros (None among them) would rename gtest's own names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

struct Closer {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

// A window of the default PseudoColor visual, with `colormap` as its own.
Window MakeWindow(Display* d, Colormap colormap) {
    const int screen = DefaultScreen(d);
    XSetWindowAttributes attributes{};
    attributes.colormap = colormap;
    const Window w = XCreateWindow(d, RootWindow(d, screen), 0, 0, 8, 8, 0, DefaultDepth(d, screen),
                                   InputOutput, DefaultVisual(d, screen), CWColormap, &attributes);
    XSync(d, False);
    return w;
}

std::vector<XColor> Stored(Display* d, Colormap colormap, int count) {
    std::vector<XColor> colours(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) colours[i].pixel = static_cast<unsigned long>(i);
    XQueryColors(d, colormap, colours.data(), count);
    return colours;
}

os::HPALETTE Ramp() {
    os::LOGPALETTE palette{};
    palette.palVersion = 0x300;
    palette.palNumEntries = 256;
    for (int i = 0; i < 256; ++i)
        palette.palPalEntry[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2), 0};
    return os::CreatePalette(&palette);
}

TEST(RealizePalette, StoresIntoTheWindowsOwnColormapOnly) {
    if (!RunsInChild(OnOwnXServer("-s 320x240x8"))) return;
    std::unique_ptr<Display, Closer> display(XOpenDisplay(nullptr));
    ASSERT_NE(display, nullptr);
    Display* d = display.get();
    ASSERT_EQ(DefaultVisual(d, DefaultScreen(d))->c_class, PseudoColor);
    const int size = DefaultVisual(d, DefaultScreen(d))->map_entries;
    ASSERT_GE(size, 256);

    const Colormap own =
        XCreateColormap(d, DefaultRootWindow(d), DefaultVisual(d, DefaultScreen(d)), AllocAll);
    os::HDC dc = os::GetDC(MakeWindow(d, own));
    ASSERT_NE(dc, nullptr);
    os::SelectPalette(dc, Ramp(), false);
    EXPECT_EQ(os::RealizePalette(dc), 256u);
    const auto colours = Stored(d, own, 256);
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(colours[i].red, i * 257);
        EXPECT_EQ(colours[i].green, (255 - i) * 257);
        EXPECT_EQ(colours[i].blue, i / 2 * 257);
    }

    // The shared default colormap is left as it is.
    const Colormap shared = DefaultColormap(d, DefaultScreen(d));
    const auto before = Stored(d, shared, 256);
    os::HDC onShared = os::GetDC(MakeWindow(d, shared));
    os::SelectPalette(onShared, Ramp(), false);
    EXPECT_EQ(os::RealizePalette(onShared), 0u);
    const auto after = Stored(d, shared, 256);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(after[i].red, before[i].red) << i;
}

}  // namespace
