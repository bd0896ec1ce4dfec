// SPDX-License-Identifier: MIT
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "GLRecorder.h"
#include "OpenGL.h"
#include "RendererFixture.h"

namespace {

// Runs the renderer's drawing steps one at a time and checks the GL calls they make. Most tests
// put a GLRecorder in place before the step, so names, arguments and pointers can be compared
// without a current context; the last one makes the real context current, because only real GL
// multiplies the matrices. The view size is written straight into the renderer before Resize or
// Init reads it. StepOrder overrides the steps to show which of them RenderFrame and Init call,
// and in what order.
std::unique_ptr<CGLR> NewRenderer(int w, int h) {
    auto r = std::make_unique<CGLR>(SharedWindow().Handle());
    r->ViewWidth = w;
    r->ViewHeight = h;
    return r;
}

struct FrustumCase {
    int w, h;
    double left, right, bottom, top;
};

void PrintTo(const FrustumCase& c, std::ostream* os) { *os << c.w << " x " << c.h; }

class Frustum : public testing::TestWithParam<FrustumCase> {};

// The shorter side runs from -0.05 to 0.05 at the near plane and the longer one grows with the
// aspect ratio: for 800 x 600 the half width is 0.05 * 800 / 600 = 0.2 / 3. For 100 x 0 the height
// counts as 1, so the half width is 0.05 * 100 = 5.
TEST_P(Frustum, ShorterSideSpansAFixedAngle) {
    const FrustumCase& c = GetParam();
    auto r = NewRenderer(c.w, c.h);
    GLRecorder gl;
    r->Resize();
    ASSERT_EQ(gl.Count("glViewport"), 1u);
    // The viewport gets the sizes as they are, even zero; only the frustum counts an empty side as
    // one pixel.
    EXPECT_EQ(gl.Named("glViewport")[0].args, (std::vector<double>{0, 0, double(c.w), double(c.h)}));
    ASSERT_EQ(gl.Count("glFrustum"), 1u);
    const std::vector<double> f = gl.Named("glFrustum")[0].args;
    ASSERT_EQ(f.size(), 6u);
    EXPECT_DOUBLE_EQ(f[0], c.left);
    EXPECT_DOUBLE_EQ(f[1], c.right);
    EXPECT_DOUBLE_EQ(f[2], c.bottom);
    EXPECT_DOUBLE_EQ(f[3], c.top);
    EXPECT_DOUBLE_EQ(f[4], 0.1);
    EXPECT_DOUBLE_EQ(f[5], 200.0);
    EXPECT_EQ(gl.calls.back().args, (std::vector<double>{GL_MODELVIEW})) << "the steps after rely on it";
}

INSTANTIATE_TEST_SUITE_P(Viewports, Frustum,
                         testing::Values(FrustumCase{800, 600, -0.2 / 3, 0.2 / 3, -0.05, 0.05},
                                         FrustumCase{600, 800, -0.05, 0.05, -0.2 / 3, 0.2 / 3},
                                         FrustumCase{600, 600, -0.05, 0.05, -0.05, 0.05},
                                         // A side of no pixels counts as one: no NaN, no infinity.
                                         FrustumCase{0, 0, -0.05, 0.05, -0.05, 0.05},
                                         FrustumCase{100, 0, -5, 5, -0.05, 0.05},
                                         FrustumCase{0, 100, -0.05, 0.05, -5, 5}));

TEST(Pipeline, InitSetsDepthOutlinedBackFacesBlackAndTheProjection) {
    auto r = NewRenderer(800, 600);
    GLRecorder gl;
    r->Init();
    ASSERT_EQ(gl.Count("glEnable"), 1u);
    EXPECT_EQ(gl.Named("glEnable")[0].args, (std::vector<double>{GL_DEPTH_TEST}));
    EXPECT_EQ(gl.Named("glPolygonMode").at(0).args, (std::vector<double>{GL_BACK, GL_LINE}));
    EXPECT_EQ(gl.Named("glClearColor").at(0).args, (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(gl.Count("glFrustum"), 1u);
}

// What the triangles look like is RealFrameTest's to see; here, that they
// are one block with a colour for every vertex.
TEST(Pipeline, RenderDrawsThePyramidInOneBlock) {
    auto r = NewRenderer(800, 600);
    GLRecorder gl;
    r->Render();
    // One glBegin, nine pairs of colour and vertex for three triangles, and one glEnd make 20.
    ASSERT_EQ(gl.calls.size(), 20u);
    EXPECT_EQ(gl.calls.front().name, "glBegin");
    EXPECT_EQ(gl.calls.front().args, (std::vector<double>{GL_TRIANGLES}));
    EXPECT_EQ(gl.calls.back().name, "glEnd");
    // The colour has to come first in each pair, since glVertex takes the colour current at that
    // moment.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(gl.calls[1 + 2 * i].name, "glColor3f") << "vertex " << i + 1;
        EXPECT_EQ(gl.calls[2 + 2 * i].name, "glVertex3i") << "vertex " << i + 1;
    }
}

TEST(Pipeline, TrackballTurnsByHalfADegreePerPixelOnce) {
    auto r = NewRenderer(800, 600);
    GLRecorder gl;
    // A diagonal of 2 can't be mistaken for an identity matrix, so finding it in CameraMatrix
    // later proves that the read-back was stored.
    const float turned[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    gl.getFloatv = [&](GLenum pname, GLfloat* out) {
        if (pname == GL_MODELVIEW_MATRIX) std::copy(turned, turned + 16, out);
    };
    r->DragDelta[0] = {3, -5};
    r->SetupCamera();
    // The new rotations are issued before the old camera matrix is multiplied in, which puts the
    // newer turn on the left. The result is read back before the translation, so the distance of 4
    // is applied afresh each frame and does not pile up in CameraMatrix.
    ASSERT_EQ(gl.Names(),
              (std::vector<std::string>{"glLoadIdentity", "glRotatef", "glRotatef", "glMultMatrixf",
                                        "glGetFloatv", "glLoadIdentity", "glTranslatef", "glMultMatrixf"}));
    // 3 pixels across give 1.5 degrees about y, and -5 pixels down give -2.5 degrees about x.
    EXPECT_EQ(gl.calls[1].args, (std::vector<double>{1.5, 0, 1, 0}));
    EXPECT_EQ(gl.calls[2].args, (std::vector<double>{-2.5, 1, 0, 0}));
    EXPECT_EQ(gl.calls[3].ptrs, (std::vector<const void*>{r->CameraMatrix}));
    EXPECT_EQ(gl.calls[4].args, (std::vector<double>{GL_MODELVIEW_MATRIX}));
    EXPECT_EQ(gl.calls[4].ptrs, (std::vector<const void*>{r->CameraMatrix}));
    EXPECT_EQ(gl.calls[6].args, (std::vector<double>{0, 0, -4}));
    EXPECT_EQ(gl.calls[7].ptrs, (std::vector<const void*>{r->CameraMatrix}));
    EXPECT_EQ(r->CameraMatrix[0], 2.0f);
    // The drag is cleared once it is used; otherwise the scene would go on turning in later frames
    // with the mouse at rest.
    EXPECT_EQ(r->DragDelta[0].x, 0);
    EXPECT_EQ(r->DragDelta[0].y, 0);

    gl.Clear();
    r->SetupCamera();  // no movement since: no turn
    // Both rotations are still issued, with an angle of zero, so the call positions are the same
    // as before.
    EXPECT_EQ(gl.calls[1].args, (std::vector<double>{0, 0, 1, 0}));
    EXPECT_EQ(gl.calls[2].args, (std::vector<double>{0, 1, 0, 0}));
}

// Each step records itself, so the order RenderFrame calls them in shows.
class StepOrder : public CGLR {
public:
    StepOrder() : CGLR(SharedWindow().Handle()) {}
    std::vector<std::string> order;
    void Resize() override { order.push_back("Resize"); }
    void SetupCamera() override { order.push_back("SetupCamera"); }
    void Render() override { order.push_back("Render"); }
};

// A new renderer starts with a resize pending. The first frame runs Resize and clears the flag, so
// the second goes straight to SetupCamera.
TEST(Pipeline, RenderFrameRunsTheStepsThroughTheirSlots) {
    StepOrder r;
    GLRecorder gl;
    r.RenderFrame();
    EXPECT_FALSE(r.ResizePending);
    r.RenderFrame();
    EXPECT_EQ(r.order,
              (std::vector<std::string>{"Resize", "SetupCamera", "Render", "SetupCamera", "Render"}));
    ASSERT_EQ(gl.Names(), (std::vector<std::string>{"glClear", "glClear"}));
    EXPECT_EQ(gl.calls[0].args, (std::vector<double>{GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT}));
}

TEST(Pipeline, DefaultInitCallsResizeThroughItsSlot) {
    StepOrder r;
    GLRecorder gl;
    r.Init();
    EXPECT_EQ(r.order, (std::vector<std::string>{"Resize"}));
    // Init calls Resize directly and leaves the flag set; RenderFrame is what clears it.
    EXPECT_TRUE(r.ResizePending) << "the first frame builds the projection again";
}

// On real GL: the accumulated camera after two drags is the product of the
// rotations, the newer one on the left.
TEST(Pipeline, TrackballAccumulatesInCameraMatrix) {
    auto r = NewRenderer(320, 240);
    r->MakeCurrent();
    r->Init();
    r->DragDelta[0] = {3, 0};
    r->SetupCamera();
    const double a = 1.5 * M_PI / 180;
    EXPECT_NEAR(r->CameraMatrix[0], std::cos(a), 1e-6);
    // GL stores matrices by column, so index 2 is the third row of the first column, which is
    // -sin(a) for a turn about y.
    EXPECT_NEAR(r->CameraMatrix[2], -std::sin(a), 1e-6);
    EXPECT_NEAR(r->CameraMatrix[8], std::sin(a), 1e-6);
    EXPECT_NEAR(r->CameraMatrix[10], std::cos(a), 1e-6);
    r->SetupCamera();  // the movement is used up
    EXPECT_NEAR(r->CameraMatrix[0], std::cos(a), 1e-6);

    // The first column was (cos a, 0, -sin a). A quarter turn about x takes (x, y, z) to (x, -z,
    // y), giving (cos a, sin a, 0), so the sine moves from index 2 to index 1.
    r->DragDelta[0] = {0, 180};  // 90 degrees about the screen's x axis
    r->SetupCamera();
    // The earlier turn about y now shows about the screen's z axis.
    EXPECT_NEAR(r->CameraMatrix[1], std::sin(a), 1e-6);
    EXPECT_NEAR(r->CameraMatrix[0], std::cos(a), 1e-6);
    os::wglMakeCurrent(nullptr, nullptr);
}

}  // namespace
