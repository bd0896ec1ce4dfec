// SPDX-License-Identifier: MIT
// Bound methods, the events' delegates. Included through Forms.h, so that the
// form layer's whole interface is compiled here too, also where no toolkit
// exists (the cross-built program).
#include <gtest/gtest.h>

#include "Forms.h"

namespace {

using namespace forms;

struct Handler : TObject {
    virtual void Key(TObject*, Word& key, TShiftState shift) {
        seen = key;
        shiftSeen = shift;
        key = 0;  // swallowed
    }
    Word seen = 0;
    TShiftState shiftSeen = 0;
};

struct Override : Handler {
    void Key(TObject*, Word& key, TShiftState) override { key = VK_ESCAPE; }
};

TEST(TMethod, CallsTheBoundMemberWithItsArgumentsAndWritesBackThroughReferences) {
    TKeyEvent none;
    EXPECT_FALSE(none);

    Handler handler;
    TKeyEvent event = TKeyEvent::Bind<&Handler::Key>(&handler);
    const TKeyEvent copy = event;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy.Object(), &handler);
    Word key = 'W';
    copy(nullptr, key, ssShift | ssCtrl);
    EXPECT_EQ(handler.seen, 'W');
    EXPECT_EQ(handler.shiftSeen, ssShift | ssCtrl);
    EXPECT_EQ(key, 0) << "the handler's change of the key did not reach the caller";

    Override derived;
    TKeyEvent virtualEvent = TKeyEvent::Bind<&Handler::Key>(static_cast<Handler*>(&derived));
    key = 'Q';
    virtualEvent(nullptr, key, 0);
    EXPECT_EQ(key, VK_ESCAPE) << "a bound virtual member did not dispatch virtually";
}

}  // namespace
