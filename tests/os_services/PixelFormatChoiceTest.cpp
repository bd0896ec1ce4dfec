// SPDX-License-Identifier: MIT
// ChoosePixelFormat describes in full only the formats that can win a
// request; over the test server's real formats it must pick exactly what
// describing and scoring every format picks.
#include <gtest/gtest.h>

#include <vector>

#include "Renderer_Class.h"
#include "TestWindow.h"
#include "X11.h"

namespace {

TEST(ChoosePixelFormat, PicksWhatScoringEveryFormatPicks) {
    TestWindow window;
    os::HDC dc = os::GetDC(window.Handle());
    Display* display = os::OpenDisplay();
    ASSERT_FALSE(os::PixelFormats(display).empty());

    // The program's own request, then every mix of these.
    os::PIXELFORMATDESCRIPTOR program = CGLR::PixelFormatRequest();
    program.dwFlags |= os::PfdDrawToWindow;
    std::vector<os::PIXELFORMATDESCRIPTOR> requests = {program};
    const os::DWORD kinds[] = {
        os::PfdDrawToWindow | os::PfdDoubleBuffer,
        os::PfdDrawToWindow,
        os::PfdDrawToWindow | os::PfdDoubleBuffer | os::PfdStereo,
        os::PfdDrawToBitmap,
        os::PfdDrawToBitmap | os::PfdDoubleBuffer,
        os::PfdDrawToWindow | os::PfdDrawToBitmap,
    };
    for (os::DWORD kind : kinds)
        for (std::uint8_t type : {os::PfdTypeRgba, os::PfdTypeColorIndex})
            for (std::int8_t layer : {os::PfdMainPlane, os::PfdOverlayPlane})
                for (std::uint8_t color : {8, 16, 24, 32})
                    for (std::uint8_t depth : {0, 16, 24, 32, 33})
                        for (std::uint8_t others : {0, 8}) {
                            os::PIXELFORMATDESCRIPTOR r{};
                            r.nSize = sizeof r;
                            r.nVersion = 1;
                            r.dwFlags = os::PfdSupportOpenGL | kind;
                            r.iPixelType = type;
                            r.iLayerType = layer;
                            r.cColorBits = color;
                            r.cDepthBits = depth;
                            r.cStencilBits = r.cAlphaBits = others;
                            r.cAccumBits = std::uint8_t(8 * others);
                            requests.push_back(r);
                        }
    for (const auto& request : requests) {
        // The cheap choice first, before the full one has described anything.
        const int chosen = os::ChoosePixelFormat(dc, &request);
        ASSERT_EQ(chosen, os::ChooseAmongAllFormats(display, request))
            << "flags " << request.dwFlags << ", type " << int(request.iPixelType) << ", layer "
            << int(request.iLayerType) << ", colour " << int(request.cColorBits) << ", depth "
            << int(request.cDepthBits) << ", stencil and alpha " << int(request.cStencilBits);
    }
    EXPECT_GT(os::ChoosePixelFormat(dc, &program), 0);
}

}  // namespace
