// SPDX-License-Identifier: MIT
// The lattice and the index blocks that every frame draws from.
#include <gtest/gtest.h>

#include <algorithm>

#include "GLRecorder.h"
#include "MyRenderer.h"
#include "TestWindow.h"

namespace {

// Runs Scene_Init on a fresh renderer before each test and checks what it leaves behind: a 128 by
// 128 lattice, its normals, the strip indices and the GL calls made on the way. SetUp makes the
// context current first and starts the recorder only then, so the recorded list is about
// Scene_Init. The names and the glPolygonOffset calls are copied into members because the recorder
// ends with SetUp. The window is declared before the renderer, which needs its handle, and so also
// outlives it.
class SceneMesh : public ::testing::Test {
protected:
    TestWindow window;
    CmyRenderer r{window.Handle()};

    void SetUp() override {
        r.MakeCurrent();
        GLRecorder gl;
        r.Scene_Init();
        calls = gl.Names();
        offsets = gl.Named("glPolygonOffset");
    }

    std::vector<std::string> calls;
    std::vector<GLCall> offsets;
};

TEST_F(SceneMesh, SizesAndSettings) {
    EXPECT_EQ(r.GridSize, 128);
    EXPECT_EQ(r.Scene_Complexity, 32);
    EXPECT_EQ(r.SurfaceSize, 50);
    EXPECT_EQ(r.Vertices.size(), 16384u);
    EXPECT_EQ(r.Normals.size(), 16384u);
    EXPECT_EQ(r.FlatNormals.size(), 16384u);
    // 127 pairs of neighbouring rows, each a block of 2 * 128 entries: 127 * 256 = 32,512.
    EXPECT_EQ(r.StripIndices.size(), 32512u);

    const std::vector<std::string> expected = {"glPolygonOffset", "glEnableClientState",
                                               "glEnableClientState", "glEnable"};
    EXPECT_EQ(calls, expected);
    ASSERT_EQ(offsets.size(), 1u);
    EXPECT_EQ(offsets[0].args, (std::vector<double>{1.0, 1.0}));
}

TEST_F(SceneMesh, BlocksStartWithTheirTwoRowsAndEndWithAnUnusedPair) {
    const std::vector<int> block0(r.StripIndices.begin(), r.StripIndices.begin() + 6);
    EXPECT_EQ(block0, (std::vector<int>{0, 128, 1, 129, 2, 130}));
    const std::vector<int> block1(r.StripIndices.begin() + 256, r.StripIndices.begin() + 260);
    EXPECT_EQ(block1, (std::vector<int>{128, 256, 129, 257}));

    // Block i starts at 2 * i * 128. Its 127 index pairs fill entries 0 to 253, so 254 and 255
    // stay 0.
    for (int i = 0; i < 127; ++i) {
        EXPECT_EQ(r.StripIndices[2 * i * 128 + 254], 0) << "block " << i;
        EXPECT_EQ(r.StripIndices[2 * i * 128 + 255], 0) << "block " << i;
    }
    // The last block pairs rows 126 and 127 and ends at entry 32,511.
    EXPECT_EQ(r.StripIndices[32256], 126 * 128);
    EXPECT_EQ(r.StripIndices[32257], 127 * 128);
    EXPECT_EQ(r.StripIndices[32509], 127 * 128 + 126);
    EXPECT_EQ(r.StripIndices[32510], 0);
    EXPECT_EQ(r.StripIndices[32511], 0);
}

TEST_F(SceneMesh, LatticeCornersAndNormals) {
    EXPECT_EQ(r.Vertices[0].x, 0.0f);
    EXPECT_EQ(r.Vertices[0].z, 0.0f);
    // 127 * 50 / 128 = 49.609375, one step short of 50. The step 50 / 128 is exact in binary, so
    // plain equality is enough.
    EXPECT_EQ(r.Vertices[16383].x, 49.609375f);
    EXPECT_EQ(r.Vertices[16383].z, 49.609375f);
    // Row-major: one step along a row moves z, one row moves x.
    EXPECT_EQ(r.Vertices[1].z, 0.390625f);
    EXPECT_EQ(r.Vertices[1].x, 0.0f);
    EXPECT_EQ(r.Vertices[128].x, 0.390625f);

    EXPECT_TRUE(std::all_of(r.FlatNormals.begin(), r.FlatNormals.end(),
                            [](const TVector3f& n) { return n.x == 0 && n.y == 1 && n.z == 0; }));
    EXPECT_TRUE(std::all_of(r.Normals.begin(), r.Normals.end(),
                            [](const TVector3f& n) { return n.x == 0 && n.y == 0 && n.z == 0; }));
    EXPECT_TRUE(
        std::all_of(r.Vertices.begin(), r.Vertices.end(), [](const TVector3f& v) { return v.y == 0; }));
}

}  // namespace
