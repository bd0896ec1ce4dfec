// SPDX-License-Identifier: MIT
// CGLR: the render thread bound to one window. It owns the window's device
// context and one OpenGL context, paces frames on its own thread and has
// every OpenGL step run on the main thread through Synchronize.
#pragma once

#include <atomic>
#include <cstdint>

#include "Classes.h"
#include "OsServices.h"
#include "Thread.h"

struct TPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

class CGLR : public forms::TThread {
public:
    // Throws os::EOSError when the rendering context cannot be made.
    explicit CGLR(os::HWND Window);

    std::int32_t ViewX = 0, ViewY = 0;
    std::int32_t ViewWidth = 0, ViewHeight = 0;

    bool Keys[65536] = {};
    forms::TShiftState LastShift = 0;
    // The pointer slots, the index of ButtonDown and the point arrays. The
    // middle slot also takes the left-and-right chord; the no-button slot
    // is down while no other is and tracks plain motion.
    enum Slot : int { kLeft = 0, kRight = 1, kMiddle = 2, kNoButton = 3, kSlots = 4 };
    bool ButtonDown[kSlots] = {};
    TPoint DownPos[kSlots];
    TPoint MoveDelta[kSlots];
    TPoint DragDelta[kSlots];
    TPoint LastPos[kSlots];

    float CameraMatrix[16] = {};
    bool ResizePending = false;

    std::uint32_t StartTick = 0;
    std::uint32_t ElapsedMs = 0;
    std::uint32_t FrameMs = 0;
    std::atomic<double> FPS{0.0};  // read by the readout timer at any moment
    std::uint32_t FrameCount = 0;

    os::HGLRC RenderingContext = nullptr;
    os::HDC DeviceContext = nullptr;

    // The frame pipeline.
    virtual void Init();
    virtual void RenderFrame();
    virtual void Render();
    virtual void SetupCamera();
    virtual void Resize();

    // The input handlers, shaped as the form layer's events.
    virtual void MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    virtual void MouseDown(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift,
                           int X, int Y);
    virtual void MouseUp(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X,
                         int Y);
    virtual void NotifyEvent(forms::TObject* Sender);
    virtual void KeyDown(forms::TObject* Sender, forms::Word& Key, forms::TShiftState Shift);
    virtual void KeyPress(forms::TObject* Sender, char& Key);
    virtual void KeyUp(forms::TObject* Sender, forms::Word& Key, forms::TShiftState Shift);

    void MakeCurrent();
    void ReleaseCurrent();

    // The pixel-format request of every renderer's context; windows are
    // created with a visual that serves it.
    static os::PIXELFORMATDESCRIPTOR PixelFormatRequest();

protected:
    // The frame loop, in the steps the thread class schedules.
    void BeginSteps() override;
    void Step() override;  // one frame
    void EndSteps() override;

private:
    std::uint32_t intervalStart_ = 0;  // of the frame rate's measure
    std::uint32_t intervalFrames_ = 0;
    std::uint32_t previousFrame_ = 0;
};
