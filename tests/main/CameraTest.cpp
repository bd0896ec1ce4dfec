// SPDX-License-Identifier: MIT
// The walk camera: turning by the drag, walking by the held keys, and the
// view transform it loads.
#include <gtest/gtest.h>

#include "GLRecorder.h"
#include "MyRenderer.h"
#include "RecordedScene.h"
#include "TestWindow.h"

namespace {

// Gives these tests a suite name of their own; the renderer r and the call log rec come from the
// base.
class Camera : public RecordedScene {};

TEST_F(Camera, NoInputRebuildsTheViewFromTheUnchangedPose) {
    r.FrameMs = 16;
    r.SetupCamera();
    EXPECT_EQ(r.CameraPos, (std::array<float, 3>{50, 30, 50}));
    EXPECT_EQ(r.CameraYaw, -45.0f);
    EXPECT_EQ(r.CameraPitch, 10.0f);
    // The order is part of the result: each call multiplies the matrix on the right, so a vertex
    // is first moved by the negated position, then turned by the yaw, then by the pitch.
    const std::vector<std::string> expected = {"glLoadIdentity", "glRotatef", "glRotatef", "glTranslatef"};
    ASSERT_EQ(rec.Names(), expected);
    EXPECT_EQ(rec.calls[1].args, (std::vector<double>{10, 1, 0, 0}));
    EXPECT_EQ(rec.calls[2].args, (std::vector<double>{-45, 0, 1, 0}));
    EXPECT_EQ(rec.calls[3].args, (std::vector<double>{-50, -30, -50}));
}

TEST_F(Camera, DragTurnsHalfADegreePerPixelOnceAndClampsThePitch) {
    r.CameraPitch = 85;
    // At half a degree a pixel, 720 pixels add 360 to the yaw and 20 add 10 to the pitch, which
    // would make 95 and is cut to 90.
    r.DragDelta[0] = {720, 20};
    r.DragDelta[1] = {100, 100};  // other buttons do not turn this camera
    r.SetupCamera();
    EXPECT_EQ(r.CameraYaw, -45.0f + 360.0f);  // never wrapped
    EXPECT_EQ(r.CameraPitch, 90.0f);
    // SetupCamera uses the drag up. Were it left in place, every later frame would turn the camera
    // again.
    EXPECT_EQ(r.DragDelta[0].x, 0);
    EXPECT_EQ(r.DragDelta[0].y, 0);

    // The yaw goes from 315 to 316.5. The pitch would go from 90 to -110 and stops at the lower
    // limit.
    r.DragDelta[0] = {3, -400};
    r.SetupCamera();
    EXPECT_EQ(r.CameraYaw, 316.5f);
    EXPECT_EQ(r.CameraPitch, -90.0f);
    EXPECT_EQ(rec.Named("glRotatef").back().args[0], 316.5);
}

TEST_F(Camera, ForwardFromTheStartPoseHeadsToTheOriginAndSlightlyDown) {
    r.Keys['W'] = true;
    r.FrameMs = 100;  // a step of one unit
    r.SetupCamera();
    // With a yaw of -45 and a pitch of 10, one unit splits into cos 10 x sin 45 = 0.6964 along x
    // and z, and sin 10 = 0.1736 downwards.
    EXPECT_NEAR(r.CameraPos[0] - 50, -0.6964, 1e-3);
    EXPECT_NEAR(r.CameraPos[1] - 30, -0.1736, 1e-3);
    EXPECT_NEAR(r.CameraPos[2] - 50, -0.6964, 1e-3);
    // The view uses the position after this frame's move.
    const auto moves = rec.Named("glTranslatef");
    EXPECT_EQ(moves.back().args[1], -double(r.CameraPos[1]));
}

TEST_F(Camera, KeysAddUpAndOppositesCancel) {
    r.FrameMs = 100;
    r.Keys['W'] = r.Keys['S'] = true;
    r.Keys['A'] = r.Keys['D'] = true;
    r.SetupCamera();
    EXPECT_NEAR(r.CameraPos[0], 50, 1e-5);
    EXPECT_NEAR(r.CameraPos[1], 30, 1e-5);
    EXPECT_NEAR(r.CameraPos[2], 50, 1e-5);

    // Only D stays held, and a level view along an axis makes the expected step exactly one unit
    // of x.
    r.Keys['W'] = r.Keys['S'] = r.Keys['A'] = false;
    r.CameraYaw = 0;
    r.CameraPitch = 0;
    r.SetupCamera();  // D: to the right, +x when looking along -z
    EXPECT_NEAR(r.CameraPos[0], 51, 1e-5);
    EXPECT_NEAR(r.CameraPos[2], 50, 1e-5);
}

TEST_F(Camera, LookingStraightDownWalksDownAndBarelySideways) {
    r.CameraPitch = 90;
    r.FrameMs = 100;
    r.Keys['W'] = true;
    // At a pitch of 90 the horizontal share of the step is cos 90, which is zero but for rounding,
    // so the whole unit goes into the height.
    r.SetupCamera();
    EXPECT_NEAR(r.CameraPos[1], 29, 1e-5);
    EXPECT_NEAR(r.CameraPos[0], 50, 1e-4);
    EXPECT_NEAR(r.CameraPos[2], 50, 1e-4);

    // One frame to the left and one to the right must end where they began, with the height still
    // at 29.
    r.Keys['W'] = false;
    r.Keys['A'] = true;
    r.SetupCamera();
    r.Keys['A'] = false;
    r.Keys['D'] = true;
    r.SetupCamera();
    EXPECT_NEAR(r.CameraPos[0], 50, 1e-4);
    EXPECT_NEAR(r.CameraPos[1], 29, 1e-5);
    EXPECT_NEAR(r.CameraPos[2], 50, 1e-4);
}

TEST_F(Camera, ZeroFrameTimeStillTurnsButDoesNotMove) {
    r.FrameMs = 0;
    r.Keys['W'] = r.Keys['D'] = true;
    // Turning depends on the pixels alone: 10 of them add 5 degrees even in a frame of no length,
    // while the walking step is scaled by FrameMs and becomes zero.
    r.DragDelta[0] = {10, 0};
    r.SetupCamera();
    EXPECT_EQ(r.CameraPos, (std::array<float, 3>{50, 30, 50}));
    EXPECT_EQ(r.CameraYaw, -40.0f);
}

}  // namespace
