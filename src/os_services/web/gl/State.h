// SPDX-License-Identifier: MIT
// The OpenGL 1.1 state that the emulated entry points keep and the drawing
// reads. Free of GL headers, so that both the entry points (GL/gl.h) and the
// WebGL side (GLES3/gl3.h) can include it.
#pragma once

#include <cstdint>
#include <vector>

#include "Matrix.h"

namespace webgl {

// GL_LIGHT0 with OpenGL's initial values; position and spot direction are
// kept in eye coordinates, as transformed when they were set.
struct Light {
    float ambient[4] = {0, 0, 0, 1};
    float diffuse[4] = {1, 1, 1, 1};
    float specular[4] = {1, 1, 1, 1};
    float position[4] = {0, 0, 1, 0};
    float spotDirection[3] = {0, 0, -1};
    float spotExponent = 0;
    float spotCutoff = 180;
    float constantAttenuation = 1;
    float linearAttenuation = 0;
    float quadraticAttenuation = 0;
};

// OpenGL's initial material and light model, which the program never
// changes: its entry points for them are absent.
struct Material {
    static constexpr float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    static constexpr float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
    static constexpr float specular[4] = {0, 0, 0, 1};
    static constexpr float emission[4] = {0, 0, 0, 1};
    static constexpr float shininess = 0;
    static constexpr float modelAmbient[4] = {0.2f, 0.2f, 0.2f, 1};
};

struct ClientArray {
    bool enabled = false;
    int size = 4;
    int stride = 0;
    const void* pointer = nullptr;
};

enum class PolygonMode : std::uint8_t { Point, Line, Fill };

struct State {
    // 32 deep for the model-view matrix as in Mesa; 2 is OpenGL's minimum
    // for the projection, Mesa again offers 32.
    static constexpr std::size_t kStackDepth = 32;
    std::vector<Matrix> modelView{Matrix::Identity()};
    std::vector<Matrix> projection{Matrix::Identity()};
    bool modelViewMode = true;  // GL_MODELVIEW, else GL_PROJECTION (no texture matrix here)

    float color[4] = {1, 1, 1, 1};
    float normal[3] = {0, 0, 1};

    bool lighting = false;
    bool light0 = false;
    bool depthTest = false;
    bool blend = false;
    bool cullFace = false;
    bool polygonOffsetFill = false;
    std::uint32_t cullFaceMode = 0x0405;  // GL_BACK
    std::uint32_t blendSource = 1;        // GL_ONE
    std::uint32_t blendDestination = 0;   // GL_ZERO
    PolygonMode frontMode = PolygonMode::Fill;
    PolygonMode backMode = PolygonMode::Fill;
    float offsetFactor = 0;
    float offsetUnits = 0;
    int viewport[4] = {0, 0, 0, 0};

    Light light;
    ClientArray vertexArray;
    ClientArray normalArray;

    Matrix& Current() { return modelViewMode ? modelView.back() : projection.back(); }
};

// The one context's state. Attaching to a new context starts it afresh.
State& Gl();
void ResetState();

}  // namespace webgl
