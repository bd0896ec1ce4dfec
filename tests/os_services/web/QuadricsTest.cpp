// SPDX-License-Identifier: MIT
// The browser's sphere and cylinder against Mesa's GLU itself: the same
// strips and fans, the same corners and normals to the bit. GLU draws
// through glBegin, glNormal3f, glVertex3f and glEnd, which this program
// exports, so that the GLU it loads draws into the list below.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Entries.h"
#include "RecordingBackend.h"

namespace {

using webgl::backend::DrawCall;
using webgl::backend::Mode;
using webgl::backend::Vertex;

std::vector<DrawCall> fromGLU;
float gluNormal[3] = {0, 0, 1};

}  // namespace

extern "C" {
void glBegin(GLenum mode) {
    // What WebGL is given for GLU's two kinds of primitive.
    fromGLU.push_back({mode == GL_TRIANGLE_FAN ? Mode::TriangleFan : Mode::TriangleStrip, {}});
    EXPECT_TRUE(mode == GL_TRIANGLE_FAN || mode == GL_QUAD_STRIP) << mode;
}
void glEnd() {}
void glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
    gluNormal[0] = x;
    gluNormal[1] = y;
    gluNormal[2] = z;
}
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    fromGLU.back().vertices.push_back({{x, y, z}, {gluNormal[0], gluNormal[1], gluNormal[2]}});
}
}

namespace {

struct MesaGLU {
    void* library = dlopen("libGLU.so.1", RTLD_NOW | RTLD_LOCAL);
    GLUquadric* (*newQuadric)() = nullptr;
    void (*sphere)(GLUquadric*, GLdouble, GLint, GLint) = nullptr;
    void (*cylinder)(GLUquadric*, GLdouble, GLdouble, GLdouble, GLint, GLint) = nullptr;
    MesaGLU() {
        if (!library) return;
        newQuadric = reinterpret_cast<decltype(newQuadric)>(dlsym(library, "gluNewQuadric"));
        sphere = reinterpret_cast<decltype(sphere)>(dlsym(library, "gluSphere"));
        cylinder = reinterpret_cast<decltype(cylinder)>(dlsym(library, "gluCylinder"));
    }
};

MesaGLU& Mesa() {
    static MesaGLU glu;
    return glu;
}

bool SameBits(const float* a, const float* b, int n) { return std::memcmp(a, b, n * sizeof(float)) == 0; }

void ExpectSameDraws(const std::vector<DrawCall>& ours, const std::vector<DrawCall>& glu) {
    ASSERT_EQ(ours.size(), glu.size());
    for (std::size_t d = 0; d < glu.size(); ++d) {
        EXPECT_EQ(ours[d].mode, glu[d].mode) << "primitive " << d;
        ASSERT_EQ(ours[d].vertices.size(), glu[d].vertices.size()) << "primitive " << d;
        for (std::size_t v = 0; v < glu[d].vertices.size(); ++v) {
            const Vertex &a = ours[d].vertices[v], &b = glu[d].vertices[v];
            EXPECT_TRUE(SameBits(a.position, b.position, 3))
                << "primitive " << d << " vertex " << v << ": " << a.position[0] << ' ' << a.position[1]
                << ' ' << a.position[2] << " against " << b.position[0] << ' ' << b.position[1] << ' '
                << b.position[2];
            EXPECT_TRUE(SameBits(a.normal, b.normal, 3))
                << "primitive " << d << " vertex " << v << ": normal " << a.normal[0] << ' ' << a.normal[1]
                << ' ' << a.normal[2] << " against " << b.normal[0] << ' ' << b.normal[1] << ' '
                << b.normal[2];
        }
    }
}

class Quadrics : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Mesa().sphere || !Mesa().cylinder || !Mesa().newQuadric) GTEST_SKIP() << "no libGLU.so.1";
        webgl::backend::recordedDraws.clear();
        fromGLU.clear();
        gluNormal[0] = gluNormal[1] = 0;
        gluNormal[2] = 1;
        webgl::entry::glNormal3f(0, 0, 1);
    }
    GLUquadric* ours = webgl::entry::gluNewQuadric();
};

struct SphereCase {
    double radius;
    int slices, stacks;
};

TEST_F(Quadrics, SpheresAreGLUs) {
    // The lamp and the halo, then the corners of GLU's ranges: two stacks
    // (caps only), one stack, and slices beyond GLU's cache. Not more
    // stacks than slices: GLU then reads its slice cache past what it
    // filled for the normal at the lower pole.
    const SphereCase cases[] = {{0.4, 10, 5}, {5.0, 15, 7},  {1.0, 3, 2},
                                {2.0, 4, 1},  {1.5, 300, 3}, {1.0, 8, 8}};
    GLUquadric* mesa = Mesa().newQuadric();
    for (const SphereCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sphere " << c.radius << ", " << c.slices << ", " << c.stacks);
        webgl::backend::recordedDraws.clear();
        fromGLU.clear();
        webgl::entry::gluSphere(ours, c.radius, c.slices, c.stacks);
        Mesa().sphere(mesa, c.radius, c.slices, c.stacks);
        ExpectSameDraws(webgl::backend::recordedDraws, fromGLU);
    }
}

struct CylinderCase {
    double base, top, height;
    int slices, stacks;
};

TEST_F(Quadrics, CylindersAreGLUs) {
    // The spot cone at cut-offs of 30, 90 and 0 degrees (the program's
    // 3.1415), then a plain cylinder, a widening one and many stacks.
    auto cone = [](double degrees) {
        const float a = float(degrees * 3.1415 / 180);
        return CylinderCase{0.0, 5 * std::sin(a), 5 * std::cos(a), 12, 1};
    };
    const CylinderCase cases[] = {cone(30),        cone(90),           cone(0),
                                  {1, 1, 2, 8, 1}, {0.5, 2, 3, 16, 4}, {2, 0, 1, 5, 20}};
    GLUquadric* mesa = Mesa().newQuadric();
    for (const CylinderCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cylinder " << c.base << ", " << c.top << ", " << c.height
                                          << ", " << c.slices << ", " << c.stacks);
        webgl::backend::recordedDraws.clear();
        fromGLU.clear();
        webgl::entry::gluCylinder(ours, c.base, c.top, c.height, c.slices, c.stacks);
        Mesa().cylinder(mesa, c.base, c.top, c.height, c.slices, c.stacks);
        ExpectSameDraws(webgl::backend::recordedDraws, fromGLU);
    }
}

TEST_F(Quadrics, RefusedSizesDrawNothing) {
    webgl::entry::gluSphere(ours, -1, 10, 5);
    webgl::entry::gluSphere(ours, 1, 1, 5);
    webgl::entry::gluSphere(ours, 1, 10, 0);
    webgl::entry::gluCylinder(ours, 1, 1, 0, 10, 1);  // no length at all
    webgl::entry::gluCylinder(ours, 1, -1, 1, 10, 1);
    webgl::entry::gluSphere(nullptr, 1, 10, 5);
    EXPECT_TRUE(webgl::backend::recordedDraws.empty());
}

}  // namespace
