// SPDX-License-Identifier: MIT
// The single-key commands: the overlay, the camera reset, the panel toggles
// and keys outside the table.
#include <gtest/gtest.h>

#include <cstring>

#include "GLRecorder.h"
#include "MyRenderer.h"
#include "RecordedScene.h"
#include "RenderForm.h"
#include "TestWindow.h"

namespace {

class KeyCommands : public RecordedScene {
protected:
    // Hands KeyPress a variable of its own, so that a change to the character would show in the
    // comparison with key.
    void Press(char key) {
        char k = key;
        r.KeyPress(nullptr, k);
        EXPECT_EQ(k, key);  // the character goes on unchanged
    }
};

TEST_F(KeyCommands, CTogglesTheOverlayInEitherCase) {
    ASSERT_TRUE(r.Wireframe);
    Press('C');
    EXPECT_FALSE(r.Wireframe);
    Press('c');
    EXPECT_TRUE(r.Wireframe);
}

TEST_F(KeyCommands, TWhileWalkingJumpsToTheStartAndStepsFromThere) {
    r.CameraPos = {1, 2, 3};
    // A yaw beyond a full turn shows that the reset sets the start angle itself and does not just
    // subtract turns.
    r.CameraYaw = 500;
    r.CameraPitch = -60;
    r.Keys['W'] = true;
    r.FrameMs = 100;
    Press('t');
    EXPECT_EQ(r.CameraPos, (std::array<float, 3>{50, 30, 50}));
    EXPECT_EQ(r.CameraYaw, -45.0f);
    EXPECT_EQ(r.CameraPitch, 10.0f);
    // The reset leaves the held W alone, so the next frame walks one unit, 100 ms worth, from the
    // start pose and not from (1, 2, 3).
    r.SetupCamera();
    EXPECT_NEAR(r.CameraPos[0], 50 - 0.6964, 1e-3);
    EXPECT_NEAR(r.CameraPos[1], 30 - 0.1736, 1e-3);
    EXPECT_NEAR(r.CameraPos[2], 50 - 0.6964, 1e-3);
}

TEST_F(KeyCommands, KeysOutsideTheTableChangeNothing) {
    r.CameraPos = {1, 2, 3};
    // This is only another name for r; what the checks below compare with are the copies in wire
    // and pos.
    const CmyRenderer& before = r;
    const bool wire = before.Wireframe;
    const auto pos = before.CameraPos;
    // The walking letters are here because they act through Keys and not through KeyPress. The
    // last two are edge values: a zero character, and a byte that is negative where char is
    // signed.
    for (char key : {'X', 'x', '1', ' ', 'W', 'w', 'a', 'S', 'd', '\0', '\xE7'}) Press(key);
    EXPECT_EQ(r.Wireframe, wire);
    EXPECT_EQ(r.CameraPos, pos);
    EXPECT_EQ(r.CameraYaw, -45.0f);
    EXPECT_EQ(r.CameraPitch, 10.0f);
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(KeyCommands, PanelKeysAndQuitDoNothingWithoutTheWindow) {
    // These keys need the global main window, which this fixture does not set. Getting through the
    // loop is the main check; the overlay must stay on as well.
    for (char key : {'F', 'h', 'M', 'n', 'Z', 'Q', 'q'}) Press(key);
    EXPECT_TRUE(r.Wireframe);
}

// The window's panels, reached through the global main window. The form is
// built but not shown, so it has no renderer of its own.
class KeyCommandsOnTheWindow : public KeyCommands {
protected:
    // A member of the fixture, so it is built before SetUp runs and destroyed only after TearDown.
    TRenderForm form;

    void SetUp() override {
        KeyCommands::SetUp();
        RenderForm = &form;
    }
    // The global pointer does not own the form. It is cleared while the form still exists, so that
    // later tests do not find a pointer to a destroyed window.
    void TearDown() override { RenderForm = nullptr; }
};

TEST_F(KeyCommandsOnTheWindow, EachPanelKeyTogglesItsPanelInEitherCase) {
    const std::pair<char, forms::TPanel*> table[] = {
        {'F', form.pFPS}, {'H', form.pHelp}, {'M', form.pManual}, {'N', form.pCaption}, {'Z', form.pSrc}};
    for (const auto& [key, panel] : table) {
        const bool start = panel->Visible();
        Press(key);
        EXPECT_EQ(panel->Visible(), !start) << key;
        // Turns the capital into its small letter, 'F' into 'f' for example. The second press must
        // undo the first, which also leaves the panel as the next round expects it.
        Press(char(key - 'A' + 'a'));
        EXPECT_EQ(panel->Visible(), start) << key;
        // Only its own panel moves.
        for (const auto& [other, otherPanel] : table) {
            if (other != key) {
                // The other panels are compared with this panel's start state, so the test also
                // requires that all five begin equally visible or hidden.
                EXPECT_EQ(otherPanel->Visible(), start) << key << " moved " << other;
            }
        }
    }
}

TEST_F(KeyCommandsOnTheWindow, HidingTheListingLeavesTheLightAsItIs) {
    const auto diffuse = r.Diffuse;
    // The first press toggles the listing's panel and the second toggles it back; neither may
    // write to the light's values.
    Press('Z');
    Press('Z');
    EXPECT_EQ(r.Diffuse, diffuse);
    EXPECT_TRUE(r.Wireframe);
}

}  // namespace
