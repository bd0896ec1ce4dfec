// SPDX-License-Identifier: MIT
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "RendererFixture.h"

namespace {

using forms::mbLeft;
using forms::mbMiddle;
using forms::mbRight;
using forms::ssShift;

// Feeds scripted mouse and key events straight into a renderer's handlers and checks the state
// they leave. No frame runs in between, so nothing uses up the movement and each expected value
// comes from the handlers alone. The mouse cases are a table: each row lists events in order and
// then the pressed state, pending drag and last position of the four slots. The remaining tests
// cover the press position, the shift state and the key table.
struct Event {
    enum Kind { Down, Up, Move } kind;
    forms::TMouseButton button;
    forms::TShiftState shift;
    int x, y;
};

Event Down(forms::TMouseButton b, int x, int y, forms::TShiftState s = 0) {
    return {Event::Down, b, s, x, y};
}
Event Up(forms::TMouseButton b, int x, int y, forms::TShiftState s = 0) { return {Event::Up, b, s, x, y}; }
// A move carries no button; mbLeft only fills the field, and the replay does not pass it on.
Event Move(int x, int y, forms::TShiftState s = 0) { return {Event::Move, mbLeft, s, x, y}; }

// The arrays are indexed by slot. Coordinates left out as {} are zero, so a row also claims that
// the slots it does not mention stayed untouched. A drag is the latest stretch and not a sum:
// moves from 10 to 15 to 18 leave 3, not 8.
struct SlotCase {
    const char* name;
    std::vector<Event> events;
    bool down[CGLR::kSlots];
    TPoint drag[CGLR::kSlots];
    TPoint last[CGLR::kSlots];
};

// Pointer slots: 0 left, 1 right, 2 middle, 3 no button.
const SlotCase kSlotCases[] = {
    {"FreshRendererHasOnlyTheNoButtonSlotDown", {}, {0, 0, 0, 1}, {}, {}},
    {"TwoMovesBetweenFramesLeaveTheLastOne",
     {Down(mbLeft, 10, 10), Move(15, 10), Move(18, 10)},
     {1, 0, 0, 0},
     {{3, 0}, {}, {}, {}},
     {{18, 10}, {}, {}, {}}},
    {"PressAndReleaseAtOnePointLeaveNoDrag",
     {Down(mbLeft, 10, 10), Up(mbLeft, 10, 10)},
     {0, 0, 0, 1},
     {},
     {{10, 10}, {}, {}, {}}},
    {"ReleaseElsewhereCarriesTheLastStretch",
     {Down(mbLeft, 10, 10), Move(12, 10), Up(mbLeft, 20, 4)},
     {0, 0, 0, 1},
     {{8, -6}, {}, {}, {}},
     {{20, 4}, {}, {}, {}}},
    {"PressDropsAMovementStillWaiting",
     {Down(mbLeft, 10, 10), Move(17, 10), Down(mbLeft, 30, 30)},
     {1, 0, 0, 0},
     {},
     {{30, 30}, {}, {}, {}}},
    {"MotionWithNoButtonFeedsOnlySlot3",
     {Move(5, 5), Move(9, 7)},
     {0, 0, 0, 1},
     {{}, {}, {}, {4, 2}},
     {{}, {}, {}, {9, 7}}},
    {"LeftWhileRightIsHeldIsTheMiddleSlot",
     {Down(mbRight, 0, 0), Down(mbLeft, 0, 0), Move(6, 0)},
     {0, 1, 1, 0},
     {{}, {6, 0}, {6, 0}, {}},
     {{}, {6, 0}, {6, 0}, {}}},
    {"LeftDownRightDownLeftUpRightUpLeavesSlot0Down",
     {Down(mbLeft, 0, 0), Down(mbRight, 0, 0), Up(mbLeft, 0, 0), Up(mbRight, 0, 0), Move(4, 1)},
     {1, 0, 0, 0},
     {{4, 1}, {}, {}, {}},
     {{4, 1}, {}, {}, {}}},
    {"MiddleButtonIsSlot2",
     {Down(mbMiddle, 1, 1), Move(3, 1)},
     {0, 0, 1, 0},
     {{}, {}, {2, 0}, {}},
     {{}, {}, {3, 1}, {}}},
    {"ShiftRightAloneIsTheMiddleSlot",
     {Down(mbRight, 1, 1, ssShift), Move(5, 1, ssShift)},
     {0, 0, 1, 0},
     {{}, {}, {4, 0}, {}},
     {{}, {}, {5, 1}, {}}},
    {"ShiftRightReleaseFindsItsMiddleSlot",
     {Down(mbRight, 1, 1, ssShift), Up(mbRight, 3, 1, ssShift)},
     {0, 0, 0, 1},
     {{}, {}, {2, 0}, {}},
     {{}, {}, {3, 1}, {}}},
    {"ShiftRightWhileLeftIsHeldIsTheRightSlot",
     {Down(mbLeft, 0, 0), Down(mbRight, 0, 0, ssShift), Move(2, 0)},
     {1, 1, 0, 0},
     {{2, 0}, {2, 0}, {}, {}},
     {{2, 0}, {2, 0}, {}, {}}},
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class SlotTable : public testing::TestWithParam<SlotCase> {};

// Each row gets a fresh renderer, because a slot's result depends on the events before it: a left
// press counts as the middle slot only while right is already held.
TEST_P(SlotTable, EventsLeaveTheSlots) {
    const SlotCase& c = GetParam();
    auto r = std::make_unique<CGLR>(SharedWindow().Handle());
    for (const Event& e : c.events) {
        switch (e.kind) {
        case Event::Down: r->MouseDown(nullptr, e.button, e.shift, e.x, e.y); break;
        case Event::Up: r->MouseUp(nullptr, e.button, e.shift, e.x, e.y); break;
        case Event::Move: r->MouseMove(nullptr, e.shift, e.x, e.y); break;
        }
    }
    // All four slots are compared, so an event that also reached a wrong slot fails the row even
    // when the intended slot is right.
    for (int s = 0; s < CGLR::kSlots; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_EQ(r->ButtonDown[s], c.down[s]);
        EXPECT_EQ(r->DragDelta[s].x, c.drag[s].x);
        EXPECT_EQ(r->DragDelta[s].y, c.drag[s].y);
        EXPECT_EQ(r->LastPos[s].x, c.last[s].x);
        EXPECT_EQ(r->LastPos[s].y, c.last[s].y);
    }
}

INSTANTIATE_TEST_SUITE_P(Mouse, SlotTable, testing::ValuesIn(kSlotCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputState, PressRecordsTheDownPositionAndTheShiftState) {
    auto r = std::make_unique<CGLR>(SharedWindow().Handle());
    // The negative y shows that positions are kept signed.
    r->MouseDown(nullptr, mbLeft, forms::ssLeft | forms::ssCtrl, 7, -3);
    EXPECT_EQ(r->DownPos[CGLR::kLeft].x, 7);
    EXPECT_EQ(r->DownPos[CGLR::kLeft].y, -3);
    EXPECT_EQ(r->LastShift, forms::ssLeft | forms::ssCtrl);
    r->MouseMove(nullptr, forms::ssLeft, 9, -3);
    // The move from x = 7 to x = 9 gives a delta of 2, while the press position stays at 7 until
    // another press.
    EXPECT_EQ(r->MoveDelta[0].x, 2);
    EXPECT_EQ(r->DownPos[CGLR::kLeft].x, 7);
    // Each event replaces the whole shift state, so ssCtrl is gone once a move arrives without it.
    EXPECT_EQ(r->LastShift, forms::ssLeft);
    EXPECT_EQ(r->DownPos[CGLR::kNoButton].x, 0);  // the no-button slot never has a press
}

// The key code comes by reference; the handlers leave it as it came.
TEST(InputState, KeyTableCoversEveryCode) {
    auto r = std::make_unique<CGLR>(SharedWindow().Handle());
    // 0 and 65535 are the ends of the 16-bit code range, so the table needs 65536 entries; one
    // fewer would put the last code out of bounds.
    for (const forms::Word code : {forms::Word{0}, forms::Word{87}, forms::Word{65535}}) {
        forms::Word key = code;
        r->KeyDown(nullptr, key, ssShift);
        r->KeyDown(nullptr, key, ssShift);  // auto-repeat
        EXPECT_TRUE(r->Keys[code]) << code;
        EXPECT_EQ(r->LastShift, ssShift);
        // One release clears the key after two presses: the table holds a state, not a count of
        // presses.
        r->KeyUp(nullptr, key, 0);
        EXPECT_FALSE(r->Keys[code]) << code;
        EXPECT_EQ(r->LastShift, 0);
        EXPECT_EQ(key, code);
    }
}

}  // namespace
