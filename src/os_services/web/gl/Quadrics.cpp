// SPDX-License-Identifier: MIT
// GLU's sphere and cylinder, tessellated as the SGI GLU that Mesa's libGLU
// is: the same corners, normals, strips and fans, in single precision where
// GLU keeps single precision. Only GLU's default quadric exists here
// (filled, smooth normals, outward, no texture coordinates): the program
// never changes one, so the entry points that would are absent.
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "Entries.h"

// GLU's type is opaque to its callers; this is its whole state here.
struct GLUquadric {};

namespace webgl::entry {

namespace {

// GLU's cache size: slices and stacks beyond it are cut back to it. Its
// caches are single precision, filled in double from single-precision angles.
constexpr int kCacheSize = 240;
constexpr double kPi = 3.14159265358979323846;

std::vector<std::unique_ptr<GLUquadric>> quadrics;

}  // namespace

GLUquadric* gluNewQuadric() {
    // Kept for the program's lifetime, as the program never deletes one.
    quadrics.push_back(std::make_unique<GLUquadric>());
    return quadrics.back().get();
}

void gluCylinder(GLUquadric* quad, GLdouble baseRadius, GLdouble topRadius, GLdouble height, GLint slices,
                 GLint stacks) {
    if (quad == nullptr) return;
    if (slices >= kCacheSize) slices = kCacheSize - 1;
    if (slices < 2 || stacks < 1 || baseRadius < 0.0 || topRadius < 0.0 || height < 0.0) return;

    const float deltaRadius = float(baseRadius - topRadius);
    const float length = float(std::sqrt(double(deltaRadius) * deltaRadius + height * height));
    if (length == 0.0f) return;
    const float zNormal = deltaRadius / length;
    const float xyNormalRatio = float(height / length);

    std::array<float, kCacheSize> sinCache, cosCache, sinNormal, cosNormal;
    for (int i = 0; i < slices; ++i) {
        const float angle = float(2 * kPi * i / slices);
        sinNormal[i] = float(xyNormalRatio * std::sin(double(angle)));
        cosNormal[i] = float(xyNormalRatio * std::cos(double(angle)));
        sinCache[i] = float(std::sin(double(angle)));
        cosCache[i] = float(std::cos(double(angle)));
    }
    sinCache[slices] = sinCache[0];
    cosCache[slices] = cosCache[0];
    sinNormal[slices] = sinNormal[0];
    cosNormal[slices] = cosNormal[0];

    for (int j = 0; j < stacks; ++j) {
        const float zLow = float(j * height / stacks);
        const float zHigh = float((j + 1) * height / stacks);
        const float radiusLow = float(baseRadius - deltaRadius * (float(j) / stacks));
        const float radiusHigh = float(baseRadius - deltaRadius * (float(j + 1) / stacks));
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= slices; ++i) {
            glNormal3f(sinNormal[i], cosNormal[i], zNormal);
            glVertex3f(radiusLow * sinCache[i], radiusLow * cosCache[i], zLow);
            glVertex3f(radiusHigh * sinCache[i], radiusHigh * cosCache[i], zHigh);
        }
        glEnd();
    }
}

void gluSphere(GLUquadric* quad, GLdouble radius, GLint slices, GLint stacks) {
    if (quad == nullptr) return;
    if (slices >= kCacheSize) slices = kCacheSize - 1;
    if (stacks >= kCacheSize) stacks = kCacheSize - 1;
    if (slices < 2 || stacks < 1 || radius < 0.0) return;

    // Around (a) and from pole to pole (b); 1 the corners, 2 the normals.
    std::array<float, kCacheSize> sin1a, cos1a, sin1b, cos1b, sin2b, cos2b;
    for (int i = 0; i < slices; ++i) {
        const float angle = float(2 * kPi * i / slices);
        sin1a[i] = float(std::sin(double(angle)));
        cos1a[i] = float(std::cos(double(angle)));
    }
    for (int j = 0; j <= stacks; ++j) {
        const float angle = float(kPi * j / stacks);
        sin2b[j] = float(std::sin(double(angle)));
        cos2b[j] = float(std::cos(double(angle)));
        sin1b[j] = float(radius * std::sin(double(angle)));
        cos1b[j] = float(radius * std::cos(double(angle)));
    }
    // The poles are points.
    sin1b[0] = 0;
    sin1b[stacks] = 0;
    sin1a[slices] = sin1a[0];
    cos1a[slices] = cos1a[0];
    // GLU's normal cache for the slices is the corner cache.
    const std::array<float, kCacheSize>& sin2a = sin1a;
    const std::array<float, kCacheSize>& cos2a = cos1a;

    // The two caps as fans: the top one round from the last slice back.
    {
        const float ringSin = sin1b[1], ringZ = cos1b[1];
        const float normalSin = sin2b[1], normalCos = cos2b[1];
        glNormal3f(sin2a[0] * sin2b[0], cos2a[0] * sin2b[0], cos2b[0]);
        glBegin(GL_TRIANGLE_FAN);
        glVertex3f(0.0f, 0.0f, float(radius));
        for (int i = slices; i >= 0; --i) {
            glNormal3f(sin2a[i] * normalSin, cos2a[i] * normalSin, normalCos);
            glVertex3f(ringSin * sin1a[i], ringSin * cos1a[i], ringZ);
        }
        glEnd();
    }
    {
        const float ringSin = sin1b[stacks - 1], ringZ = cos1b[stacks - 1];
        const float normalSin = sin2b[stacks - 1], normalCos = cos2b[stacks - 1];
        // GLU indexes the slice cache by the stack count here; beyond the
        // slices it reads what it never filled, and 0 stands in for that.
        // The product with sin(pi) makes it all but zero either way.
        const float poleSlice = stacks <= slices ? sin2a[stacks] : 0.0f;
        const float poleSliceCos = stacks <= slices ? cos2a[stacks] : 0.0f;
        glNormal3f(poleSlice * sin2b[stacks], poleSliceCos * sin2b[stacks], cos2b[stacks]);
        glBegin(GL_TRIANGLE_FAN);
        glVertex3f(0.0f, 0.0f, float(-radius));
        for (int i = 0; i <= slices; ++i) {
            glNormal3f(sin2a[i] * normalSin, cos2a[i] * normalSin, normalCos);
            glVertex3f(ringSin * sin1a[i], ringSin * cos1a[i], ringZ);
        }
        glEnd();
    }
    // The bands between the caps.
    for (int j = 1; j < stacks - 1; ++j) {
        const float zLow = cos1b[j], zHigh = cos1b[j + 1];
        const float sinLow = sin1b[j], sinHigh = sin1b[j + 1];
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= slices; ++i) {
            glNormal3f(sin2a[i] * sin2b[j + 1], cos2a[i] * sin2b[j + 1], cos2b[j + 1]);
            glVertex3f(sinHigh * sin1a[i], sinHigh * cos1a[i], zHigh);
            glNormal3f(sin2a[i] * sin2b[j], cos2a[i] * sin2b[j], cos2b[j]);
            glVertex3f(sinLow * sin1a[i], sinLow * cos1a[i], zLow);
        }
        glEnd();
    }
}

}  // namespace webgl::entry
