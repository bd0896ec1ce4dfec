// SPDX-License-Identifier: MIT
// The wave's heights and normals against the formulas evaluated point by
// point with the phase in long double, over many times and complexities.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "MyRenderer.h"
#include "RecordedScene.h"

namespace {

struct Wave {
    float y, nx, ny, nz;
};

// The formulas as written: the 32-bit values rounded where they are held, the
// time and the phase r - t in long double.
Wave Reference(int i, int j, int C, std::uint32_t ms) {
    const float x = float(double(i * 50) / C);
    const float z = float(double(j * 50) / C);
    const float q = float(double(x) * x + double(z) * z);
    const float r = float(std::sqrt(double(q)));
    const long double t = static_cast<long double>(ms) / 500;
    const long double c = std::cos(r - t);
    const float s = float(std::sin(r - t));
    const long double damp = 1 + q / 200.0L;
    const float k = float(c / (1 + r * damp));
    const long double bend = 1 + (q / 200.0L) * (q / 200.0L);
    float n[3] = {float((x / (1 + 200.0L * r) * s - x * k) / bend), 1.0f,
                  float((z / (1 + 200.0L * r) * s - z * k) / bend)};
    VecNormalize(n, 2);
    return {float(s / damp), n[0], n[1], n[2]};
}

float Ulp(float v) { return std::nextafter(std::fabs(v), INFINITY) - std::fabs(v); }

class SceneWave : public RecordedScene {
protected:
    // Heights as the first draw sees them; they are flattened afterwards.
    std::vector<TVector3f> Frame(int C, std::uint32_t ms) {
        r.Scene_Complexity = C;
        r.ElapsedMs = ms;
        drawn.clear();
        watched = &r.Vertices;
        gl::glDrawElements = [](GLenum, GLsizei, GLenum, const GLvoid*) {
            if (drawn.empty()) drawn = *watched;
        };
        r.Scene_Draw();
        return drawn;
    }

    // Every point of the corner: the height within one unit in the last
    // place, the normal within two units in the last place of 1. A phase that
    // lost its precision, a stale term or a wrong one is far outside both.
    void ExpectWave(int C, std::uint32_t ms) {
        const auto v = Frame(C, ms);
        ASSERT_FALSE(v.empty());
        int bad = 0;
        for (int i = 0; i < C; ++i) {
            for (int j = 0; j < C; ++j) {
                const int p = i * 128 + j;
                const Wave w = Reference(i, j, C, ms);
                const TVector3f& n = r.Normals[p];
                const float unit = 2 * Ulp(1.0f);
                if (std::fabs(v[p].y - w.y) > Ulp(w.y) || std::fabs(n.x - w.nx) > unit ||
                    std::fabs(n.y - w.ny) > unit || std::fabs(n.z - w.nz) > unit) {
                    if (++bad <= 3)
                        ADD_FAILURE()
                            << "C = " << C << ", ms = " << ms << ", point " << i << ", " << j << ": height "
                            << v[p].y << " against " << w.y << ", normal " << n.x << " " << n.y << " " << n.z
                            << " against " << w.nx << " " << w.ny << " " << w.nz;
                }
            }
        }
        EXPECT_EQ(bad, 0) << "C = " << C << ", ms = " << ms;
    }

    static inline std::vector<TVector3f> drawn;
    static inline const std::vector<TVector3f>* watched = nullptr;
};

TEST_F(SceneWave, FollowsTheFormulasFromTheStartToTheWrap) {
    const std::uint32_t times[] = {0,          1,          499,        500,      1234,
                                   3142,       60'000,     86'400'000, 1u << 31, 4'000'000'000u,
                                   4294966796, 4294967294, 4294967295};
    for (std::uint32_t ms : times) ExpectWave(127, ms);
    // Spread over the whole 32-bit range, at an odd stride so the phases differ.
    for (std::uint64_t ms = 7; ms < (1ull << 32); ms += 85'899'341) ExpectWave(127, std::uint32_t(ms));
}

TEST_F(SceneWave, FollowsEachNewComplexity) {
    // The point's own terms are kept between frames: every change of C must
    // replace them, going down and back up.
    const int complexities[] = {127, 2, 32, 126, 3, 127, 64, 32};
    std::uint32_t ms = 4294960000u;
    for (int C : complexities) {
        ExpectWave(C, ms);
        ExpectWave(C, ms += 16);
    }
}

}  // namespace
