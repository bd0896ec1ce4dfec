// SPDX-License-Identifier: MIT
#include "Renderer_Class.h"

namespace {

// The slot a press or release counts for; the same rule for both, so every
// release finds the slot its press went to.
// - The left button while the right slot is down is the left-and-right chord,
//   the middle slot.
// - The right button with Shift held counts as the middle slot while neither
//   the left nor the right slot is down, for two-button mice.
// - Otherwise each button is its own slot.
int ChooseSlot(forms::TMouseButton Button, forms::TShiftState Shift, const bool (&ButtonDown)[CGLR::kSlots]) {
    if (Button == forms::mbLeft) return ButtonDown[CGLR::kRight] ? CGLR::kMiddle : CGLR::kLeft;
    if (Button == forms::mbRight) {
        if ((Shift & forms::ssShift) && !ButtonDown[CGLR::kLeft] && !ButtonDown[CGLR::kRight])
            return CGLR::kMiddle;
        return CGLR::kRight;
    }
    return CGLR::kMiddle;
}

}  // namespace

void CGLR::MouseMove(forms::TObject*, forms::TShiftState Shift, int X, int Y) {
    for (int s = 0; s < kSlots; ++s) {
        if (!ButtonDown[s]) continue;
        MoveDelta[s] = {X - LastPos[s].x, Y - LastPos[s].y};
        LastPos[s] = {X, Y};
        DragDelta[s] = MoveDelta[s];  // replaced, not summed: the camera sees the last one
    }
    LastShift = Shift;
}

void CGLR::MouseDown(forms::TObject*, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y) {
    ButtonDown[kNoButton] = false;
    const int c = ChooseSlot(Button, Shift, ButtonDown);
    ButtonDown[c] = true;
    DownPos[c] = {X, Y};
    LastPos[c] = {X, Y};
    MoveDelta[c] = {};
    DragDelta[c] = {};  // a movement still waiting for the camera is dropped
    LastShift = Shift;
}

void CGLR::MouseUp(forms::TObject*, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y) {
    const int c = ChooseSlot(Button, Shift, ButtonDown);
    ButtonDown[c] = false;
    // The way to the release point still reaches the camera.
    MoveDelta[c] = {X - LastPos[c].x, Y - LastPos[c].y};
    LastPos[c] = {X, Y};
    DragDelta[c] = MoveDelta[c];
    ButtonDown[kNoButton] = !ButtonDown[kLeft] && !ButtonDown[kRight] && !ButtonDown[kMiddle];
    LastShift = Shift;
}

void CGLR::NotifyEvent(forms::TObject*) {}

void CGLR::KeyDown(forms::TObject*, forms::Word& Key, forms::TShiftState Shift) {
    Keys[Key] = true;
    LastShift = Shift;
}

void CGLR::KeyPress(forms::TObject*, char&) {}

void CGLR::KeyUp(forms::TObject*, forms::Word& Key, forms::TShiftState Shift) {
    Keys[Key] = false;
    LastShift = Shift;
}
