// SPDX-License-Identifier: MIT
// CmyRenderer: the lighting scene. Holds every parameter of GL_LIGHT0 and the
// scene settings that the controls and key commands write between frames.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Geometry.h"
#include "OpenGL.h"
#include "Renderer_Class.h"

class CmyRenderer : public CGLR {
public:
    using CGLR::CGLR;

    std::vector<TVector3f> Vertices;
    std::vector<TVector3f> Normals;
    std::vector<TVector3f> FlatNormals;
    std::vector<std::int32_t> StripIndices;

    float CameraYaw = 0;
    float CameraPitch = 0;
    std::array<float, 3> CameraPos = {};

    TVector4f LightPosition = {};
    std::array<float, 3> SpotDirection = {};
    float ConstantAttenuation = 0;
    float LinearAttenuation = 0;
    float QuadraticAttenuation = 0;
    float SpotCutoff = 0;
    float SpotExponent = 0;
    TVector4f Ambient = {};
    TVector4f Diffuse = {};
    TVector4f Specular = {};

    bool Wireframe = false;
    std::int32_t GridSize = 0;
    std::int32_t Scene_Complexity = 0;
    std::int32_t SurfaceSize = 0;

    // The terms of the wave that depend only on the point, for the complexity
    // WaveComplexity (0: none yet). Indexed i x C + j over the C x C corner.
    struct TWaveTerms {
        double sinR, cosR;  // of r
        double perDamp;     // 1 / (1 + q / 200)
        double perSpread;   // 1 / (1 + r (1 + q / 200))
        double perBend;     // 1 / (1 + (q / 200)^2)
        double xw, zw;      // x / (1 + 200 r), z / (1 + 200 r)
        float x, z;         // where the wave is sampled
    };
    std::vector<TWaveTerms> WaveTerms;
    std::int32_t WaveComplexity = 0;

    GLUquadric* LampQuadric = nullptr;
    GLUquadric* HaloQuadric = nullptr;
    GLUquadric* ConeQuadric = nullptr;

    void Init() override;
    void Render() override;
    void SetupCamera() override;
    void KeyPress(forms::TObject* Sender, char& Key) override;

    void CreateQuadrics();
    void DrawLight();
    void Scene_Init();
    void Scene_Draw();
    void Scene_PrepareWave();
};
