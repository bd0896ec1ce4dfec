// SPDX-License-Identifier: MIT
// The animated surface, its wire overlay and the two walls, as drawing calls.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>

#include "GLRecorder.h"
#include "Listing.h"
#include "MyRenderer.h"
#include "RecordedScene.h"
#include "SceneGrid.h"
#include "TestWindow.h"

namespace {

constexpr float E = 49.609375f;  // the drawn edge: S x (G - 1) / G

class SceneDraw : public RecordedScene {};

// The heights as the first draw call sees them: they are flattened afterwards.
std::vector<TVector3f> seenByFirstDraw;
const std::vector<TVector3f>* watched = nullptr;

void CatchFirstDraw(GLenum, GLsizei, GLenum, const GLvoid*) {
    if (seenByFirstDraw.empty()) seenByFirstDraw = *watched;
}

std::vector<TVector3f> SurfaceAsDrawn(CmyRenderer& r) {
    seenByFirstDraw.clear();
    watched = &r.Vertices;
    gl::glDrawElements = &CatchFirstDraw;
    r.Scene_Draw();
    return seenByFirstDraw;
}

TEST_F(SceneDraw, WaveCentreHasHeightSinMinusTAndAnUprightNormal) {
    r.ElapsedMs = 1234;
    const auto drawn = SurfaceAsDrawn(r);
    ASSERT_FALSE(drawn.empty());
    EXPECT_FLOAT_EQ(drawn[0].y, float(std::sin(-1234.0 / 500.0)));
    EXPECT_EQ(r.Normals[0].x, 0.0f);
    EXPECT_EQ(r.Normals[0].y, 1.0f);
    EXPECT_EQ(r.Normals[0].z, 0.0f);
    // After the frame the whole lattice is flat again.
    for (const TVector3f& v : r.Vertices) ASSERT_EQ(v.y, 0.0f);
    // Outside the C x C corner nothing is computed.
    EXPECT_EQ(r.Normals[32].y, 0.0f);
    EXPECT_EQ(r.Normals[32 * 128].y, 0.0f);
}

TEST_F(SceneDraw, AComplexityOutsideTheControlsRangeDrawsNothing) {
    for (int C : {kMinComplexity - 1, kMaxComplexity + 1}) {
        SCOPED_TRACE("C = " + std::to_string(C));
        r.Scene_Complexity = C;
        rec.Clear();
        EXPECT_THROW(r.Scene_Draw(), std::out_of_range);
        EXPECT_TRUE(rec.calls.empty());
    }
}

struct StripCase {
    int C;
    float f;
    friend std::ostream& operator<<(std::ostream& os, const StripCase& c) { return os << "C = " << c.C; }
};

class SceneStrips : public SceneDraw, public ::testing::WithParamInterface<StripCase> {};

TEST_P(SceneStrips, ThreePassesOfCMinusOneStripsTwiceWithTheOverlay) {
    const auto [C, f] = GetParam();
    r.Scene_Complexity = C;
    for (bool wire : {true, false}) {
        r.Wireframe = wire;
        rec.Clear();
        r.Scene_Draw();
        const auto draws = rec.Named("glDrawElements");
        ASSERT_EQ(draws.size(), std::size_t(3 * (C - 1) * (wire ? 2 : 1)));
        for (std::size_t n = 0; n < draws.size(); ++n) {
            const int row = int(n) % (C - 1);
            EXPECT_EQ(draws[n].args, (std::vector<double>{GL_TRIANGLE_STRIP, 2.0 * C, GL_UNSIGNED_INT}));
            ASSERT_EQ(draws[n].ptrs[0], &r.StripIndices[2 * row * 128]) << "draw " << n;
        }
        const auto scales = rec.Named("glScalef");
        ASSERT_EQ(scales.size(), 3u);
        EXPECT_EQ(scales[0].args, (std::vector<double>{f, 1, f}));
        EXPECT_EQ(scales[1].args, (std::vector<double>{-f, 1, f}));
        EXPECT_EQ(scales[2].args, (std::vector<double>{f, -1, f}));
        EXPECT_EQ(rec.Count("glPushMatrix"), 3u);
        EXPECT_EQ(rec.Count("glPopMatrix"), 3u);
        EXPECT_EQ(rec.Count("glDisable"), wire ? 3u : 0u);
    }
    // Nothing is rebuilt for a new complexity.
    EXPECT_EQ(r.StripIndices.size(), 32512u);
}

INSTANTIATE_TEST_SUITE_P(Complexities, SceneStrips,
                         ::testing::Values(StripCase{2, 127.0f}, StripCase{32, 127.0f / 31.0f},
                                           StripCase{127, 127.0f / 126.0f}));

// The transforms of one pass as a matrix, applied to a point the way OpenGL does.
using Mat = std::array<double, 16>;  // column-major

Mat Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

Mat Mul(const Mat& a, const Mat& b) {
    Mat m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k) m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
    return m;
}

Mat FromCall(const GLCall& call) {
    Mat m = Identity();
    const auto& a = call.args;
    if (call.name == "glScalef") {
        m[0] = a[0], m[5] = a[1], m[10] = a[2];
    } else if (call.name == "glTranslatef") {
        m[12] = a[0], m[13] = a[1], m[14] = a[2];
    } else if (call.name == "glRotatef") {  // only the axis rotations the scene uses
        const double rad = a[0] * M_PI / 180, c = std::cos(rad), s = std::sin(rad);
        if (a[3] == 1) m = {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        if (a[1] == 1) m = {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1};
    }
    return m;
}

std::array<double, 3> Apply(const Mat& m, double x, double y, double z) {
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14]};
}

// The matrices in effect at each strip pass of the frame.
std::vector<Mat> PassMatrices(const std::vector<GLCall>& calls) {
    std::vector<Mat> stack = {Identity()}, passes;
    bool inPass = false;
    for (const GLCall& c : calls) {
        if (c.name == "glPushMatrix")
            stack.push_back(stack.back());
        else if (c.name == "glPopMatrix")
            stack.pop_back();
        else if (c.name == "glScalef" || c.name == "glTranslatef" || c.name == "glRotatef")
            stack.back() = Mul(stack.back(), FromCall(c));
        if (c.name == "glDrawElements" && !inPass) passes.push_back(stack.back());
        if (c.name == "glScalef") inPass = false;
        if (c.name == "glDrawElements") inPass = true;
    }
    return passes;
}

// Every position of the complexity bar, whose range is the scene's to draw.
TEST_F(SceneDraw, SurfaceAndWallsKeepTheirSizeForEveryComplexity) {
    r.Wireframe = false;
    const listing::ScrollBarDesign& bar = listing::ScrollBars()[0];
    ASSERT_EQ(bar.handler, listing::Handler::Complexity);
    for (int C = bar.min; C <= bar.max; ++C) {
        r.Scene_Complexity = C;
        rec.Clear();
        r.Scene_Draw();
        const auto passes = PassMatrices(rec.calls);
        ASSERT_EQ(passes.size(), 3u);
        // The far corner of the drawn part of the lattice, and the origin.
        const TVector3f far = r.Vertices[(C - 1) * 128 + (C - 1)];
        const auto surface = Apply(passes[0], far.x, 0, far.z);
        EXPECT_NEAR(surface[0], E, 1e-4) << "C = " << C;
        EXPECT_NEAR(surface[2], E, 1e-4) << "C = " << C;
        EXPECT_EQ(Apply(passes[0], 0, 0, 0)[0], 0.0);

        const auto wall1 = Apply(passes[1], far.x, 0, far.z);
        const auto wall1Origin = Apply(passes[1], 0, 0, 0);
        EXPECT_NEAR(wall1[0], 0, 1e-4);
        EXPECT_NEAR(wall1[1], E - 2, 1e-4) << "C = " << C;
        EXPECT_NEAR(wall1[2], E, 1e-4);
        EXPECT_NEAR(wall1Origin[1], -2, 1e-9);

        const auto wall2 = Apply(passes[2], far.x, 0, far.z);
        const auto wall2Origin = Apply(passes[2], 0, 0, 0);
        EXPECT_NEAR(wall2[0], E, 1e-4) << "C = " << C;
        EXPECT_NEAR(wall2[1], E - 2, 1e-4);
        EXPECT_NEAR(wall2[2], 0, 1e-4);
        EXPECT_NEAR(wall2Origin[1], -2, 1e-9);
    }
}

TEST_F(SceneDraw, WallNormalsFaceTheSurface) {
    r.Scene_Draw();
    const auto passes = PassMatrices(rec.calls);
    ASSERT_EQ(passes.size(), 3u);
    // A normal goes through the inverse transpose. With a y scale of +-1 that
    // maps (0, 1, 0) where the matrix itself maps it.
    const std::array<std::array<double, 3>, 2> towards = {{{1, 0, 0}, {0, 0, 1}}};
    for (int w = 0; w < 2; ++w) {
        const auto o = Apply(passes[w + 1], 0, 0, 0);
        const auto u = Apply(passes[w + 1], 0, 1, 0);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(u[k] - o[k], towards[w][k], 1e-6) << "wall " << w;
    }
}

}  // namespace
