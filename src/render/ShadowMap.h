#pragma once
#include <epoxy/gl.h>

#include "engine/core/Math.h"
#include "engine/scene/ShadowQuality.h"

namespace render {

// The sun's depth picture of the scene around the camera, for shadows.
class ShadowMap {
 public:
  ShadowMap() = default;
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  // Side of the map in texels, and how many texels around each look-up soften the edge
  // (0: one filtered look-up), for a quality other than Off.
  static int SizeFor(engine::ShadowQuality quality);
  static int FilterRadiusFor(engine::ShadowQuality quality);

  // Makes (or makes again at a new size) the depth target; false if the GPU cannot.
  bool Init(int size);
  // Aims the sun's view at the part of the camera's view from `near` to `far`.
  void Fit(const engine::Matrix4& cameraInvViewProj, float nearFraction, float farFraction,
           const engine::Vector3& sunDirection);
  // Binds the depth target; the caller draws the casters with viewProj().
  void Begin();
  void End();

  const engine::Matrix4& viewProj() const { return viewProj_; }
  GLuint texture() const { return depth_; }
  int size() const { return size_; }
  // Scene units from the sun's near plane to its far plane (depth 0 to 1).
  float depthRange() const { return depthRange_; }

 private:
  void Release();

  GLuint fbo_ = 0, depth_ = 0;
  int size_ = 0;
  float depthRange_ = 1;
  engine::Matrix4 viewProj_{1.0f};
};

}  // namespace render
