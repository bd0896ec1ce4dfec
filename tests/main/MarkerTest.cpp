// SPDX-License-Identifier: MIT
// The light marker as drawing calls: which shapes, how the cone is turned,
// and what state is left for the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

#include "GLRecorder.h"
#include "MyRenderer.h"
#include "RecordedScene.h"
#include "TestWindow.h"

namespace {

// Checks the light marker by the calls DrawLight makes, not by pixels. Each test sets the light's
// public fields, calls DrawLight, then picks calls out of the recording by position or by name.
// The base fixture has already made the context current, run Init and cleared the log, so a test
// starts from the scene's start values and an empty recording; one that draws in a loop has to
// clear the log itself.
class Marker : public RecordedScene {
protected:
    // The turns between the lamp and the cone, as (angle, axis x, y, z).
    std::vector<std::vector<double>> ConeTurns() {
        std::vector<std::vector<double>> turns;
        // Keeps the turns in call order, and from the whole log, so the log must hold a single
        // DrawLight.
        for (const GLCall& c : rec.calls)
            if (c.name == "glRotatef") turns.push_back(c.args);
        return turns;
    }
};

TEST_F(Marker, PointLightDrawsLampThenHalo) {
    r.Diffuse = {0.2f, 0.4f, 0.6f, 0.9f};
    r.DrawLight();
    const std::vector<std::string> expected = {"glPushMatrix", "glDisable",  "glColor3fv", "glTranslatef",
                                               "gluSphere",    "glEnable",   "glEnable",   "glBlendFunc",
                                               "glColor4f",    "glCullFace", "gluSphere",  "glDisable",
                                               "glDisable",    "glEnable",   "glPopMatrix"};
    // Fatal on a mismatch, since the lines below index the calls by their place in this list.
    ASSERT_EQ(rec.Names(), expected);
    const auto& c = rec.calls;
    EXPECT_EQ(c[1].args[0], GL_LIGHTING);
    EXPECT_EQ(c[2].ptrs[0], r.Diffuse.data());
    EXPECT_EQ(c[3].args, (std::vector<double>{10, 5, 10}));
    EXPECT_EQ(c[4].ptrs[0], r.LampQuadric);
    EXPECT_EQ(c[4].args, (std::vector<double>{0.4, 10, 5}));
    EXPECT_EQ(c[5].args[0], GL_BLEND);
    EXPECT_EQ(c[6].args[0], GL_CULL_FACE);
    EXPECT_EQ(c[7].args, (std::vector<double>{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    // Red, green and blue come from Diffuse, but its alpha of 0.9 gives way to 0.2. The literals
    // are floats because a float widened to double does not equal the double 0.2.
    EXPECT_EQ(c[8].args, (std::vector<double>{0.2f, 0.4f, 0.6f, 0.2f}));
    EXPECT_EQ(c[9].args[0], GL_BACK);
    EXPECT_EQ(c[10].ptrs[0], r.HaloQuadric);
    EXPECT_EQ(c[10].args, (std::vector<double>{5.0, 15, 7}));
    EXPECT_EQ(c[11].args[0], GL_CULL_FACE);
    EXPECT_EQ(c[12].args[0], GL_BLEND);
    EXPECT_EQ(c[13].args[0], GL_LIGHTING);
}

TEST_F(Marker, DirectionalLightDrawsNothing) {
    // A w of 0 makes an OpenGL light directional: it has no place, so no shape may appear at
    // either a point or a spot cutoff.
    r.LightPosition[3] = 0;
    for (float cutoff : {180.0f, 30.0f}) {
        r.SpotCutoff = cutoff;
        rec.Clear();
        r.DrawLight();
        const std::vector<std::string> expected = {"glPushMatrix", "glDisable", "glColor3fv",
                                                   "glTranslatef", "glEnable",  "glPopMatrix"};
        EXPECT_EQ(rec.Names(), expected);
    }
}

TEST_F(Marker, SpotLightDrawsTheConeTwiceWithEachFaceCulled) {
    r.SpotCutoff = 30;
    r.DrawLight();
    EXPECT_EQ(rec.Count("gluSphere"), 1u);  // the lamp, no halo
    const auto cones = rec.Named("gluCylinder");
    ASSERT_EQ(cones.size(), 2u);
    for (const GLCall& cone : cones) EXPECT_EQ(cone.ptrs[0], r.ConeQuadric);

    const auto culls = rec.Named("glCullFace");
    ASSERT_EQ(culls.size(), 2u);
    // glCullFace names the faces to drop, so the first cone shows its front faces and the second
    // its back faces.
    EXPECT_EQ(culls[0].args[0], GL_BACK);
    EXPECT_EQ(culls[1].args[0], GL_FRONT);

    const auto colours = rec.Named("glColor4f");
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].args[3], 0.4f);

    // Blending and culling only around the cone.
    std::vector<std::string> names = rec.Names();
    const auto first = std::find(names.begin(), names.end(), "gluCylinder") - names.begin();
    const auto blendOn = std::find(names.begin(), names.end(), "glBlendFunc") - names.begin();
    EXPECT_LT(blendOn, first);
    // Counted from the end as in the point light's list: -1 pops the matrix, -2 restores lighting,
    // -3 ends blending and -4 ends culling.
    EXPECT_EQ(names.end()[-3], "glDisable");
    EXPECT_EQ(rec.calls.end()[-3].args[0], GL_BLEND);
    EXPECT_EQ(rec.calls.end()[-4].args[0], GL_CULL_FACE);
    EXPECT_EQ(rec.Count("glPushMatrix"), rec.Count("glPopMatrix"));
}

struct CutoffCase {
    float cutoff;
    double top;
    double height;
};

class MarkerCutoff : public Marker, public ::testing::WithParamInterface<CutoffCase> {};

TEST_P(MarkerCutoff, ConeSizeFromTheHalfAngle) {
    r.SpotCutoff = GetParam().cutoff;
    r.DrawLight();
    const auto cones = rec.Named("gluCylinder");
    ASSERT_EQ(cones.size(), 2u);
    for (const GLCall& cone : cones) {
        ASSERT_EQ(cone.args.size(), 5u);
        // A base radius of 0 puts the tip at the local origin, and the cone opens along +z from
        // there.
        EXPECT_EQ(cone.args[0], 0.0);
        EXPECT_NEAR(cone.args[1], GetParam().top, 1e-5);
        EXPECT_NEAR(cone.args[2], GetParam().height, 1e-5);
        EXPECT_EQ(cone.args[3], 12);
        EXPECT_EQ(cone.args[4], 1);
    }
}

// Top and height are about 5 sin and 5 cos of the cutoff, so the slant stays 5. Exact values for
// 30 degrees would be 2.5 and 4.33013; the expected ones differ by 0.00007 and 0.00004, which the
// 1e-5 tolerance tells apart.
INSTANTIATE_TEST_SUITE_P(Cutoffs, MarkerCutoff,
                         ::testing::Values(CutoffCase{0, 0.0, 5.0},  // a line
                                           CutoffCase{30, 2.49993, 4.33017},
                                           CutoffCase{90, 5.0, 0.000230}));  // not quite flat

TEST_F(Marker, NinetyDegreeConeIsNotQuiteFlat) {
    r.SpotCutoff = 90;
    r.DrawLight();
    EXPECT_GT(rec.Named("gluCylinder")[0].args[2], 0.0);
}

using Turns = std::vector<std::vector<double>>;

struct DirectionCase {
    std::array<float, 3> direction;
    Turns turns;
};

class MarkerDirection : public Marker, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(MarkerDirection, ConeIsTurnedAboutYThenX) {
    // Any spot cutoff would do; at the start value of 180 no cone is drawn.
    r.SpotCutoff = 45;
    r.SpotDirection = GetParam().direction;
    r.DrawLight();
    const Turns turns = ConeTurns();
    const Turns& expected = GetParam().turns;
    ASSERT_EQ(turns.size(), expected.size());
    for (std::size_t k = 0; k < turns.size(); ++k) {
        ASSERT_EQ(turns[k].size(), 4u);
        EXPECT_NEAR(turns[k][0], expected[k][0], 1e-4) << "turn " << k;
        for (int a = 1; a < 4; ++a) EXPECT_EQ(turns[k][a], expected[k][a]);
    }
}

const Turns none = {};
std::vector<double> AboutY(double a) { return {a, 0, 1, 0}; }
std::vector<double> AboutX(double a) { return {a, 1, 0, 0}; }

// For (-1, 1, 1) the heading is atan2(-1, 1) = -45 and the tilt is -atan(1 / sqrt 2) = -35.264. A
// vertical direction has no heading and gets the X turn alone, a level one gets the Y turn alone,
// and a zero vector gets neither.
INSTANTIATE_TEST_SUITE_P(
    Directions, MarkerDirection,
    ::testing::Values(DirectionCase{{0, -1, 0}, {AboutX(90)}}, DirectionCase{{0, 1, 0}, {AboutX(-90)}},
                      DirectionCase{{0, 0, 0}, none}, DirectionCase{{0, 0, 1}, {AboutY(0)}},
                      DirectionCase{{0, 0, -1}, {AboutY(180)}}, DirectionCase{{1, 0, 0}, {AboutY(90)}},
                      DirectionCase{{-1, 0, 0}, {AboutY(-90)}},
                      DirectionCase{{1, -1, 0}, {AboutY(90), AboutX(45)}},
                      DirectionCase{{3, -3, 0}, {AboutY(90), AboutX(45)}},  // length does not matter
                      DirectionCase{{-1, 1, 1}, {AboutY(-45), AboutX(-35.26439)}}));

TEST_F(Marker, ConeAxisEndsUpAlongTheNormalisedDirection) {
    r.SpotCutoff = 20;
    const std::array<float, 3> directions[] = {
        {0.3f, 0.5f, -0.8f}, {-0.5f, -0.2f, 0.7f}, {-1, -1, -1}, {0.01f, 1, 0}, {0.7f, 0, -0.2f}};
    for (const auto& d : directions) {
        r.SpotDirection = d;
        rec.Clear();
        r.DrawLight();
        double theta = 0, phi = 0;
        // t[2] is the y part of the axis, so it picks which angle to set; a turn that was not made
        // leaves its angle at 0.
        for (const auto& t : ConeTurns()) (t[2] == 1 ? theta : phi) = t[0] * std::numbers::pi / 180;
        const double len = std::sqrt(double(d[0]) * d[0] + double(d[1]) * d[1] + double(d[2]) * d[2]);
        // The X turn takes +z to (0, -sin phi, cos phi), and the Y turn then swings that by theta,
        // which gives the three products compared here.
        EXPECT_NEAR(std::cos(phi) * std::sin(theta), d[0] / len, 1e-5);
        EXPECT_NEAR(-std::sin(phi), d[1] / len, 1e-5);
        EXPECT_NEAR(std::cos(phi) * std::cos(theta), d[2] / len, 1e-5);
    }
}

}  // namespace
