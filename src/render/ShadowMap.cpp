/*
 * Renders the sun's depth into a texture that a shader can compare against. Init makes the target,
 * Fit works out the light's matrix for a slice of the camera's view, and Begin and End enclose the
 * drawing of the casters. Init must succeed before Fit, which divides by the map's size.
 */
#include "render/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include "render/GlTexture.h"

namespace render {

ShadowMap::~ShadowMap() { Release(); }

// Clearing the names lets this run repeatedly: before each Init, after a failed one and on
// destruction.
void ShadowMap::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (depth_) glDeleteTextures(1, &depth_);
  fbo_ = depth_ = 0;
  size_ = 0;
}

int ShadowMap::SizeFor(engine::ShadowQuality quality) {
  switch (quality) {
    case engine::ShadowQuality::Low: return 1024;
    case engine::ShadowQuality::High: return 4096;
    default: return 2048;
  }
}

int ShadowMap::FilterRadiusFor(engine::ShadowQuality quality) {
  switch (quality) {
    case engine::ShadowQuality::Low: return 0;
    case engine::ShadowQuality::High: return 2;
    default: return 1;
  }
}

bool ShadowMap::Init(int size) {
  Release();
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  // The size may be cut to the GPU's limit, so size() can be smaller than what was asked for.
  if (largest > 0) size = std::min(size, static_cast<int>(largest));
  size_ = size;
  depth_ = NewTargetTexture(GL_DEPTH_COMPONENT24, size, size, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
  // With comparison on, a sampler2DShadow look-up returns how far the reference depth passes, not
  // the stored depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum none = GL_NONE;
  // There is no colour attachment, so drawing and reading colour are both turned off.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) Release();
  return ok;
}

void ShadowMap::Fit(const engine::Matrix4& invViewProj, float nearFraction, float farFraction,
                    const engine::Vector3& sunDirection) {
  // Corners of the slice of the view frustum, in scene space.
  engine::Vector3 corners[8];
  int k = 0;
  for (float z : {-1.0f, 1.0f})
    for (float y : {-1.0f, 1.0f})
      for (float x : {-1.0f, 1.0f}) {
        const glm::vec4 p = invViewProj * glm::vec4(x, y, z, 1);
        // With z outermost, corners 0 to 3 are near and 4 to 7 far, so i and i + 4 end the same
        // frustum edge.
        corners[k++] = glm::vec3(p) / p.w;
      }
  engine::Vector3 slice[8];
  for (int i = 0; i < 4; ++i) {
    slice[i] = glm::mix(corners[i], corners[i + 4], nearFraction);
    slice[i + 4] = glm::mix(corners[i], corners[i + 4], farFraction);
  }
  engine::Vector3 centre{0, 0, 0};
  for (const auto& c : slice) centre += c / 8.0f;
  // A sphere keeps its size when the camera turns, unlike a box fitted to the corners.
  float radius = 0;
  for (const auto& c : slice) radius = std::max(radius, glm::length(c - centre));
  radius = std::ceil(radius * 4.0f) / 4.0f;  // a steady size keeps shadow edges from crawling
  const engine::Vector3 dir = glm::normalize(sunDirection);
  // lookAt breaks down when up is parallel to the view, so a nearly vertical sun uses z.
  const engine::Vector3 up = std::abs(dir.y) > 0.99f ? engine::Vector3(0, 0, 1) : engine::Vector3(0, 1, 0);
  // The eye stands 20 units outside the sphere, leaving room for casters between the sun and the
  // slice; the far plane leaves another 20 behind it.
  glm::mat4 view = glm::lookAt(centre - dir * (radius + 20.0f), centre, up);
  // Snap the centre to whole shadow texels, so edges stay put as the camera moves.
  const float texel = 2.0f * radius / static_cast<float>(size_);
  glm::vec4 origin = view * glm::vec4(0, 0, 0, 1);
  // For radius 10 and size 2048 a texel is about 0.0098; an origin at 0.025 is 2.56 texels, rounds
  // to 3 and shifts the view by 0.0043.
  const glm::vec2 snapped = glm::round(glm::vec2(origin) / texel) * texel;
  view = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0)) * view;
  depthRange_ = 2.0f * radius + 40.0f;
  const glm::mat4 proj = glm::ortho(-radius, radius, -radius, radius, 0.1f, depthRange_);
  viewProj_ = proj * view;
}

void ShadowMap::Begin() {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, size_, size_);
  // Depth is only written with the depth test on.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depth away from the sun, so that surfaces are less prone to shadow themselves.
  glPolygonOffset(1.5f, 3.0f);
  glDisable(GL_CULL_FACE);
}

// Viewport, depth state and disabled culling stay as Begin set them; the next pass must set its
// own.
void ShadowMap::End() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace render
