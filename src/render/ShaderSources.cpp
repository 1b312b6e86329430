/*
 * Holds the GLSL text of the drawing programs, one string constant per shader stage. The mesh
 * vertex shaders paste in one block of inputs, so the lit, depth and outline shaders can read the
 * same vertex and instance buffers; billboards and UI have smaller layouts of their own. Stages
 * meet by name: what a fragment shader takes in must be put out by the vertex shader it is linked
 * with. Attribute locations must agree with the vertex arrays set up for drawing.
 */
#include "render/ShaderSources.h"

namespace render::shaders {

// Per-instance attributes shared by the mesh shaders.
#define WS_INSTANCE_INPUTS                 \
  "layout(location = 0) in vec3 aPos;\n"   \
  "layout(location = 1) in vec3 aNormal;\n" \
  "layout(location = 2) in vec2 aUV;\n"    \
  "layout(location = 3) in vec4 iM0;\n"    \
  "layout(location = 4) in vec4 iM1;\n"    \
  "layout(location = 5) in vec4 iM2;\n"    \
  "layout(location = 6) in vec4 iM3;\n"    \
  "layout(location = 7) in vec4 iColor;\n" \
  "layout(location = 8) in vec4 iEmission;\n" \
  "layout(location = 9) in vec4 iUV;\n"

// The four iM vectors are the columns of the model matrix. Dividing the normal by the squared
// column lengths before multiplying by the matrix leaves one division by the scale: with x scaled
// by 2, the x part is divided by 4, then doubled, giving half. The floor of 1e-10 avoids a
// division by zero for a shape flattened along an axis. iUV holds the texture scale in xy and the
// offset in zw.
const char* const kLitVertex = WS_INSTANCE_INPUTS R"(
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
out vec4 vEmission;
out vec4 vLightPos;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 w = m * vec4(aPos, 1.0);
  // Normals of a rotated and scaled shape: R * S^-1 * n.
  vec3 s2 = vec3(dot(m[0].xyz, m[0].xyz), dot(m[1].xyz, m[1].xyz), dot(m[2].xyz, m[2].xyz));
  vNormal = mat3(m) * (aNormal / max(s2, vec3(1e-10)));
  vWorld = w.xyz;
  vUV = aUV * iUV.xy + iUV.zw;
  vColor = iColor;
  vEmission = iEmission;
  vLightPos = uLightViewProj * w;
  gl_Position = uViewProj * w;
}
)";

// uSunDir points the way the light travels, hence the minus signs. Lit averages a square of depth
// comparisons, 9 for radius 1, and counts points outside the shadow map as lit. Its bias grows
// from 0.02 scene units facing the sun to 0.08 edge-on. The w of vEmission is smoothness, which
// narrows and strengthens the highlight. Lighting is summed in linear colour, then tone mapped and
// gamma encoded; fog is mixed in after that, so uFogColor must be a display colour.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
in vec4 vEmission;
in vec4 vLightPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uShadowStrength;
uniform float uShadowTexel;
// Texels around each look-up that soften the edge: a constant of each program, since a
// software rasteriser runs every side of a branch and loop bounds it cannot see.
#ifndef SHADOW_RADIUS
#define SHADOW_RADIUS 1
#endif
uniform float uShadowBias;  // depth of one scene unit in the shadow map
uniform int uUseShadow;
uniform sampler2D uTex;
uniform sampler2DShadow uShadow;
out vec4 fragColor;

vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 Filmic(vec3 x) { return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0); }

float Lit(vec3 n) {
  if (uUseShadow == 0) return 1.0;
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(n, -uSunDir), 0.0, 1.0);
  float bias = (0.02 + 0.06 * slope) * uShadowBias;
  float sum = 0.0;
  for (int y = -SHADOW_RADIUS; y <= SHADOW_RADIUS; ++y)
    for (int x = -SHADOW_RADIUS; x <= SHADOW_RADIUS; ++x)
      sum += texture(uShadow, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel, p.z - bias));
  float side = float(2 * SHADOW_RADIUS + 1);
  return sum / (side * side);
}

void main() {
  vec4 base = vColor * texture(uTex, vUV);
  vec3 albedo = ToLinear(base.rgb);
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 l = -uSunDir;
  float ndl = max(dot(n, l), 0.0);
  float light = mix(1.0, Lit(n), uShadowStrength);
  vec3 v = normalize(uCamPos - vWorld);
  vec3 h = normalize(l + v);
  float smooth_ = clamp(vEmission.w, 0.0, 1.0);
  float spec = pow(max(dot(n, h), 0.0), mix(8.0, 160.0, smooth_)) * mix(0.04, 0.9, smooth_ * smooth_);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 colour = albedo * (ambient + uSunColor * ndl * light) + uSunColor * spec * light * ndl;
  colour += ToLinear(vEmission.rgb);
  vec3 shown = pow(Filmic(colour * 0.85), vec3(1.0 / 2.2));
  // Fog fades towards the sky's horizon as the sky shows it.
  float fog = 1.0 - exp(-length(uCamPos - vWorld) * uFogDensity);
  fragColor = vec4(mix(shown, uFogColor, clamp(fog, 0.0, 1.0)), base.a);
}
)";

// Transforms positions in the same steps as kLitVertex. The shared inputs it does not read stay
// declared, so locations remain the same.
const char* const kDepthVertex = WS_INSTANCE_INPUTS R"(
uniform mat4 uViewProj;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  gl_Position = uViewProj * (m * vec4(aPos, 1.0));
}
)";

// Depth comes from the rasteriser; the white output matters only where colour writes are on.
const char* const kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// The shape pushed outwards on screen, away from its projected centre, by a number of
// pixels: an outline of the same thickness whatever the distance.
const char* const kOutlineVertex = WS_INSTANCE_INPUTS R"(
uniform mat4 uViewProj;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
  mat4 m = mat4(iM0, iM1, iM2, iM3);
  vec4 p = uViewProj * (m * vec4(aPos, 1.0));
  vec4 c = uViewProj * (m * vec4(0.0, 0.0, 0.0, 1.0));
  vec2 dir = p.xy / max(abs(p.w), 1e-5) - c.xy / max(abs(c.w), 1e-5);
  dir *= uViewport;
  float len = length(dir);
  if (len > 1e-5) dir /= len;
  p.xy += dir * (2.0 * uWidth / uViewport) * p.w;
  gl_Position = p;
}
)";

// Takes no inputs from the vertex stage, so it can follow kOutlineVertex, which writes nothing but
// the position. The colour goes out without tone mapping.
const char* const kFlatFragment = R"(
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// One triangle covers the screen without a vertex buffer: vertex numbers 0, 1 and 2 give (-1,-1),
// (3,-1) and (-1,3). Depth lands on the far plane, so over a depth buffer cleared to 1 the depth
// test must let equal values pass.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel's view ray runs between its unprojected near and far points. The ground colour is
// reached in full at a downward slope of 1/6, where 6 * up is -1. The power of 900 draws the sun's
// disc and the power of 12 the wide glow; step removes both below the horizon.
const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uExposure;
out vec4 fragColor;
void main() {
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec4 near = uInvViewProj * vec4(vNdc, -1.0, 1.0);
  vec3 d = normalize(far.xyz / far.w - near.xyz / near.w);
  float up = d.y;
  vec3 sky = mix(uHorizon, uTop, pow(clamp(up, 0.0, 1.0), 0.6));
  vec3 ground = mix(uHorizon, uGround, clamp(-up * 6.0, 0.0, 1.0));
  vec3 c = up >= 0.0 ? sky : ground;
  float sun = max(dot(d, -uSunDir), 0.0);
  c += uSunColor * (pow(sun, 900.0) * 4.0 + pow(sun, 12.0) * 0.18) * step(0.0, up);
  fragColor = vec4(c * uExposure, 1.0);
}
)";

// Camera-facing quads (particles) and world-space glyph quads: position, uv, colour.
const char* const kPresentFragment = R"(
in vec2 vNdc;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, vNdc * 0.5 + 0.5).rgb, 1.0); }
)";

// Positions arrive in scene space, so the quads must be turned to the camera before they are sent.
// Location 1 is the uv here, not the normal as in the mesh layout.
const char* const kBillboardVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// With uAlphaOnly set, the red channel is coverage and vColor alone gives the colour. Nearly clear
// pixels are discarded, so they leave no depth behind.
const char* const kBillboardFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTex, vUV);
  if (uAlphaOnly == 1) t = vec4(1.0, 1.0, 1.0, t.r);
  fragColor = vColor * t;
  if (fragColor.a < 0.01) discard;
}
)";

// Positions lie in a plane at z 0, and uProj decides their units and which way y runs.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

// Colours as kBillboardFragment does, but without the discard: clear pixels still reach blending.
const char* const kUiFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTex, vUV);
  if (uAlphaOnly == 1) t = vec4(1.0, 1.0, 1.0, t.r);
  fragColor = vColor * t;
}
)";

#undef WS_INSTANCE_INPUTS

}  // namespace render::shaders
