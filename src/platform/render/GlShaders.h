// GlShaders: the GLSL sources of the OpenGL back end. Bodies are written in the common subset
// of GLSL 3.30 core and GLSL ES 3.00; the back end puts the right #version line in front.
#pragma once

namespace platform::gl_shaders {

// Lit (or unlit) meshes: ambient, one directional light with a soft wrap, up to eight point
// lights with a smooth fall-off to zero at their range, then emission. Drawn instanced: the
// material comes in uniforms (one batch, one look), the placement per instance.
// Few vertex inputs on purpose: software GL (llvmpipe) keeps a scratch record per vertex as
// wide as the larger of inputs and outputs. So the vertex (position, normal, uv: eight floats)
// comes in as two vec4s, and the instance as the three rows of its model matrix (the fourth
// row is always 0 0 0 1).
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec4 aPositionNormalX;
layout(location = 1) in vec4 aNormalYZUv;
layout(location = 2) in vec4 aModelRow0;
layout(location = 3) in vec4 aModelRow1;
layout(location = 4) in vec4 aModelRow2;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
void main() {
    mat4 model = transpose(mat4(aModelRow0, aModelRow1, aModelRow2, vec4(0.0, 0.0, 0.0, 1.0)));
    vec4 world = model * vec4(aPositionNormalX.xyz, 1.0);
    vec3 normal = vec3(aPositionNormalX.w, aNormalYZUv.xy);
    vWorldPosition = world.xyz;
    // Normals go through the inverse transpose of the 3x3 part, whose columns are cross
    // products of the part's columns over its determinant.
    vec3 c0 = vec3(aModelRow0.x, aModelRow1.x, aModelRow2.x);
    vec3 c1 = vec3(aModelRow0.y, aModelRow1.y, aModelRow2.y);
    vec3 c2 = vec3(aModelRow0.z, aModelRow1.z, aModelRow2.z);
    vec3 c1xc2 = cross(c1, c2);
    vNormal = (c1xc2 * normal.x + cross(c2, c0) * normal.y + cross(c0, c1) * normal.z) / dot(c0, c1xc2);
    vUv = aNormalYZUv.zw * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uUnlit;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    // Wrapped diffuse keeps the shadow side soft, which suits a toy house.
    vec3 light = uAmbient + uLightColor * max((dot(n, -uLightDirection) + 0.3) / 1.3, 0.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointCount) break;
        vec3 toLight = uPointPositionRange[i].xyz - vWorldPosition;
        float distance = length(toLight);
        float fade = clamp(1.0 - distance / uPointPositionRange[i].w, 0.0, 1.0);
        light += uPointColor[i] * fade * fade * max(dot(n, toLight / max(distance, 0.0001)), 0.0);
    }
    vec3 rgb = mix(base.rgb * light, base.rgb, uUnlit) + uEmission;
    fragColor = vec4(rgb, base.a);
}
)";

// Camera-facing particle quads; each corner carries its offset in -1..1 for a soft round edge.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float edge = clamp(1.0 - length(vCorner), 0.0, 1.0);
    float soft = edge * edge * (3.0 - 2.0 * edge);
    fragColor = vec4(vColor.rgb, vColor.a * soft);
}
)";

// A triangle covering the screen, made from the vertex id alone (no vertex buffer).
inline constexpr const char* kFullScreenVertex = R"(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One direction of a separable Gaussian; weights[0] is the centre tap.
inline constexpr const char* kBlurFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
uniform int uRadius;
uniform float uWeights[33];
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 sum = texture(uSource, vUv) * uWeights[0];
    for (int i = 1; i <= 32; ++i) {
        if (i > uRadius) break;
        vec2 offset = uStep * float(i);
        sum += (texture(uSource, vUv + offset) + texture(uSource, vUv - offset)) * uWeights[i];
    }
    fragColor = vec4(sum.rgb, 1.0);
}
)";

// UI quads in screen pixels, origin bottom-left.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace platform::gl_shaders
