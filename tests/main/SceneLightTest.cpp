// SPDX-License-Identifier: MIT
// The scene's start values and the light set-up of every frame.
#include <gtest/gtest.h>

#include <set>

#include "GLRecorder.h"
#include "MyRenderer.h"
#include "TestWindow.h"

namespace {

// Checks the light calls made by Init and by each Render. The fixture only makes the context
// current and leaves Init to the tests, so that a recorder made first can catch what Init does.
class SceneLight : public ::testing::Test {
protected:
    TestWindow window;
    CmyRenderer r{window.Handle()};

    void SetUp() override { r.MakeCurrent(); }
};

TEST_F(SceneLight, InitEnablesTheLightAndMakesThreeQuadrics) {
    GLRecorder gl;
    r.Init();

    const auto enables = gl.Named("glEnable");
    ASSERT_GE(enables.size(), 2u);
    EXPECT_EQ(enables[0].args[0], GL_LIGHTING);
    EXPECT_EQ(enables[1].args[0], GL_LIGHT0);

    EXPECT_EQ(gl.Count("gluNewQuadric"), 3u);
    EXPECT_NE(r.LampQuadric, nullptr);
    // A set drops equal pointers, so a size of 3 shows that no quadric is shared.
    const std::set<GLUquadric*> distinct = {r.LampQuadric, r.HaloQuadric, r.ConeQuadric};
    EXPECT_EQ(distinct.size(), 3u);
    // Init does not build a projection: the first frame's Resize does.
    EXPECT_EQ(gl.Count("glFrustum"), 0u);
    EXPECT_EQ(gl.Count("glClearColor"), 0u);
}

TEST_F(SceneLight, RenderSendsAllTenParametersEveryFrameThenDraws) {
    GLRecorder gl;
    r.Init();
    r.Ambient = {-1.0f, 0.5f, 0.0f, 1.0f};  // handed over unclamped
    r.ConstantAttenuation = 0.0f;

    for (int frame = 0; frame < 2; ++frame) {
        // Drops the calls of Init or of the frame before, so that index 0 is this frame's first
        // call.
        gl.Clear();
        r.Render();
        ASSERT_GE(gl.calls.size(), 10u);
        const GLenum vectors[] = {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR, GL_POSITION, GL_SPOT_DIRECTION};
        const float* sources[] = {r.Ambient.data(), r.Diffuse.data(), r.Specular.data(),
                                  r.LightPosition.data(), r.SpotDirection.data()};
        for (int k = 0; k < 5; ++k) {
            const GLCall& c = gl.calls[k];
            EXPECT_EQ(c.name, "glLightfv");
            EXPECT_EQ(c.args, (std::vector<double>{GL_LIGHT0, double(vectors[k])}));
            // Compares addresses: the light's own arrays are passed, not copies.
            EXPECT_EQ(c.ptrs[0], sources[k]);
        }
        const GLenum scalars[] = {GL_SPOT_CUTOFF, GL_SPOT_EXPONENT, GL_CONSTANT_ATTENUATION,
                                  GL_LINEAR_ATTENUATION, GL_QUADRATIC_ATTENUATION};
        // In the order of scalars: the third is the constant attenuation set to 0 above, the
        // others are start values.
        const float values[] = {180.0f, 0.0f, 0.0f, 0.08f, 0.001f};
        for (int k = 0; k < 5; ++k) {
            // The vectors fill calls 0 to 4 and the scalars 5 to 9, so drawing starts at 10.
            const GLCall& c = gl.calls[5 + k];
            EXPECT_EQ(c.name, "glLightf");
            EXPECT_EQ(c.args, (std::vector<double>{GL_LIGHT0, double(scalars[k]), values[k]}));
        }
        // The surface comes next, the marker last.
        EXPECT_EQ(gl.calls[10].name, "glVertexPointer");
        EXPECT_EQ(gl.calls.back().name, "glPopMatrix");
        // Lamp and halo: the start cutoff of 180 makes a point light.
        EXPECT_EQ(gl.Count("gluSphere"), 2u);
        EXPECT_EQ(gl.Count("glPushMatrix"), gl.Count("glPopMatrix"));
    }
    EXPECT_EQ(gl.Count("gluNewQuadric"), 0u);  // made once, in Init
}

}  // namespace
