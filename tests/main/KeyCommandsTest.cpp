// The single-key commands that work on the renderer alone: the overlay, the
// camera reset and keys outside the table.
#include <gtest/gtest.h>

#include <cstring>

#include "main/MyRenderer.h"
#include "support/GLRecorder.h"
#include "support/TestWindow.h"

namespace {

class KeyCommands : public ::testing::Test {
protected:
    TestWindow window;
    CmyRenderer r{window.Handle()};
    GLRecorder rec;

    void SetUp() override {
        r.MakeCurrent();
        r.Init();
        rec.Clear();
    }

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
    r.CameraYaw = 500;
    r.CameraPitch = -60;
    r.Keys['W'] = true;
    r.FrameMs = 100;
    Press('t');
    EXPECT_EQ(r.CameraPos, (std::array<float, 3>{50, 30, 50}));
    EXPECT_EQ(r.CameraYaw, -45.0f);
    EXPECT_EQ(r.CameraPitch, 10.0f);
    r.SetupCamera();
    EXPECT_NEAR(r.CameraPos[0], 50 - 0.6964, 1e-3);
    EXPECT_NEAR(r.CameraPos[1], 30 - 0.1736, 1e-3);
    EXPECT_NEAR(r.CameraPos[2], 50 - 0.6964, 1e-3);
}

TEST_F(KeyCommands, KeysOutsideTheTableChangeNothing) {
    r.CameraPos = {1, 2, 3};
    const CmyRenderer& before = r;
    const bool wire = before.Wireframe;
    const auto pos = before.CameraPos;
    for (char key : {'X', 'x', '1', ' ', 'W', 'w', 'a', 'S', 'd', '\0', '\xE7'}) Press(key);
    EXPECT_EQ(r.Wireframe, wire);
    EXPECT_EQ(r.CameraPos, pos);
    EXPECT_EQ(r.CameraYaw, -45.0f);
    EXPECT_EQ(r.CameraPitch, 10.0f);
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(KeyCommands, PanelKeysAndQuitDoNothingWithoutTheWindow) {
    for (char key : {'F', 'h', 'M', 'n', 'Z', 'Q', 'q'}) Press(key);
    EXPECT_TRUE(r.Wireframe);
}

}  // namespace
