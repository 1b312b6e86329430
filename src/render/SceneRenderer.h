#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ShadowQuality.h"
#include "render/DrawableCache.h"
#include "render/FrameStats.h"
#include "render/GlProgram.h"
#include "render/MeshCache.h"
#include "render/ScaledTarget.h"
#include "render/ShadowMap.h"
#include "render/StaticBatches.h"
#include "render/TextureCache.h"

namespace engine {
class Camera;
class RenderSettings;
class World;
}  // namespace engine

namespace render {

class ParticlePass;
class WorldTextPass;

// Draws the scene of a world: every enabled camera in depth order, each with its
// culling mask and clear flags; lit by the sun and the ambient light, with the sun's
// shadows, the sky gradient, outlines, world texts and particles. Shapes that share a
// mesh and a texture are drawn together in one instanced draw; shapes that stand still
// are kept on the GPU in static batches. Shadow quality and render scale come from the
// world's render settings, read every frame.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Init(WorldTextPass* texts, ParticlePass* particles);
  // Draws into the window's framebuffer of `width` × `height` pixels.
  void Render(engine::World& world, int width, int height);
  const FrameStats& stats() const { return stats_; }
  TextureCache& textures() { return textures_; }

 private:
  struct Lighting;

  static Lighting LightingOf(engine::World& world, const engine::RenderSettings& rs);
  bool PrepareShadowMap(engine::ShadowQuality quality);
  bool BeginScaled(const engine::RenderSettings& rs, int width, int height);
  void RenderShadows(const engine::Camera& camera, float aspect, const engine::Vector3& sunDir);
  void RenderCamera(engine::World& world, engine::Camera& camera, const Lighting& light);
  void DrawSky(const engine::Matrix4& viewProj, const Lighting& light);
  // Instanced draws of `items`, grouped by mesh and texture.
  void DrawBatched(std::vector<const Drawable*>& items, GlProgram& program, bool sortForBatches);
  void DrawOutlines(engine::World& world, const engine::Camera& camera, const engine::Matrix4& viewProj);
  void SetLitUniforms(const engine::Matrix4& viewProj, const engine::Vector3& camPos, const Lighting& light);

  MeshCache meshes_;
  TextureCache textures_;
  ShadowMap shadow_;
  ScaledTarget scaled_;
  // The lit program for a shadow filter radius (0 to 2), made on first use.
  GlProgram& LitProgram(int filterRadius);

  GlProgram litByRadius_[3];
  bool litTried_[3] = {false, false, false};
  GlProgram* lit_ = &litByRadius_[1];
  GlProgram depth_, outline_, sky_;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
  GLuint emptyVao_ = 0;
  DrawableCache drawables_;
  StaticBatches batches_;
  std::vector<const Drawable*> loose_;  // this frame's shapes drawn one by one
  std::vector<InstanceData> scratch_;
  WorldTextPass* texts_ = nullptr;
  ParticlePass* particles_ = nullptr;
  int width_ = 1, height_ = 1;  // of the picture being drawn
  int shadowFilterRadius_ = 1;
  int failedShadowSize_ = 0;  // a map size the GPU could not make, not asked for again
  FrameStats stats_;
};

}  // namespace render
