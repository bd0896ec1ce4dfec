// SPDX-License-Identifier: MIT
// The GLSL ES 3.00 program of the fixed-function pipeline that the program
// uses: transform, OpenGL 1.1's per-vertex lighting of one light with the
// initial material and light model, and the colour passed on as it is.
#pragma once

namespace webgl {

// The light follows OpenGL 1.1 (and Mesa, the desktop's reference):
//   colour = scene + att * spot * (ambient + max(n.VP, 0) diffuse
//                                  + [n.VP > 0] max(n.h, 0)^shininess specular)
// with n the normal as the model-view matrix leaves it (never normalised:
// the program does not enable GL_NORMALIZE), VP the unit vector to the light,
// att 1 / (kc + kl d + kq d^2) for a positional light and 1 for a
// directional one, and spot (-VP.s)^exponent inside the cut-off cone, 0
// outside, 1 with a cut-off of 180. The products of light and material
// terms come in premultiplied. Colours are clamped to [0, 1] per vertex.
inline constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;

uniform mat4 uModelView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform bool uLighting;
uniform bool uLightOn;
uniform vec4 uSceneColor;
uniform vec3 uAmbient;
uniform vec3 uDiffuse;
uniform vec3 uSpecular;
uniform vec4 uLightPosition;  // eye coordinates; xyz unit length when w is 0
uniform vec3 uSpotDirection;  // unit length
uniform float uSpotCosCutoff; // below -1: no spot
uniform float uSpotExponent;
uniform vec3 uAttenuation;
uniform float uShininess;

out vec4 vColor;

void main() {
    vec4 eye = uModelView * vec4(aPosition, 1.0);
    gl_Position = uProjection * eye;
    gl_PointSize = 1.0;  // OpenGL's initial point size; WebGL has no default
    if (!uLighting) {
        vColor = clamp(aColor, 0.0, 1.0);
        return;
    }
    vec3 color = uSceneColor.rgb;
    if (uLightOn) {
        vec3 n = uNormalMatrix * aNormal;
        vec3 toLight;
        float att = 1.0;
        if (uLightPosition.w != 0.0) {
            vec3 d = uLightPosition.xyz - eye.xyz;
            float distance2 = dot(d, d);
            float perDistance = inversesqrt(distance2);
            toLight = d * perDistance;
            float distance = distance2 * perDistance;
            att = 1.0 / (uAttenuation.x + uAttenuation.y * distance + uAttenuation.z * distance2);
        } else {
            toLight = uLightPosition.xyz;
        }
        if (uSpotCosCutoff >= -1.0) {
            float c = dot(-toLight, uSpotDirection);
            att *= c > uSpotCosCutoff ? (uSpotExponent == 0.0 ? 1.0 : pow(c, uSpotExponent)) : 0.0;
        }
        float diffuse = dot(n, toLight);
        vec3 lit = uAmbient + max(diffuse, 0.0) * uDiffuse;
        if (diffuse > 0.0) {
            float nh = max(dot(n, normalize(toLight + vec3(0.0, 0.0, 1.0))), 0.0);
            lit += (uShininess == 0.0 ? 1.0 : pow(nh, uShininess)) * uSpecular;
        }
        color += att * lit;
    }
    vColor = vec4(clamp(color, 0.0, 1.0), clamp(uSceneColor.a, 0.0, 1.0));
}
)";

inline constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace webgl
