#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "render/GlProgram.h"
#include "render/MeshCache.h"
#include "render/ShadowMap.h"
#include "render/TextureCache.h"

namespace engine {
class Camera;
class MeshRenderer;
class World;
}  // namespace engine

namespace render {

class ParticlePass;
class WorldTextPass;

// What one frame cost the GPU side.
struct FrameStats {
  int drawCalls = 0;
  int instances = 0;
  int cameras = 0;
};

// Draws the scene of a world: every enabled camera in depth order, each with its
// culling mask and clear flags; lit by the sun and the ambient light, with the sun's
// shadows, the sky gradient, outlines, world texts and particles. Shapes that share a
// mesh and a texture are drawn together in one instanced draw.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Init(WorldTextPass* texts, ParticlePass* particles);
  void Render(engine::World& world, int width, int height);
  const FrameStats& stats() const { return stats_; }
  TextureCache& textures() { return textures_; }

 private:
  struct Drawable {
    const engine::MeshRenderer* renderer;
    engine::Matrix4 model;
    MeshCache::Key key;
    GLuint texture;
    int layer;
    engine::Vector3 centre;
    float radius;
    bool transparent;
    bool castShadows;
  };
  struct Lighting;

  void Collect(engine::World& world);
  void RenderShadows(const engine::Camera& camera, float aspect, const engine::Vector3& sunDir);
  void RenderCamera(engine::World& world, engine::Camera& camera, const Lighting& light);
  void DrawSky(const engine::Matrix4& viewProj, const Lighting& light);
  // Instanced draws of `items` (indices into drawables_), grouped by mesh and texture.
  void DrawBatched(std::vector<int>& items, GlProgram& program, bool sortForBatches);
  void DrawOutlines(engine::World& world, const engine::Camera& camera, const engine::Matrix4& viewProj);
  void SetLitUniforms(const engine::Matrix4& viewProj, const engine::Vector3& camPos, const Lighting& light);
  void FillInstance(const Drawable& d, InstanceData& out) const;

  MeshCache meshes_;
  TextureCache textures_;
  ShadowMap shadow_;
  GlProgram lit_, depth_, outline_, sky_;
  GLuint instanceBuffer_ = 0;
  size_t instanceCapacity_ = 0;
  GLuint emptyVao_ = 0;
  std::vector<Drawable> drawables_;
  std::unordered_map<const engine::MeshRenderer*, int> indexOf_;
  std::vector<InstanceData> scratch_;
  WorldTextPass* texts_ = nullptr;
  ParticlePass* particles_ = nullptr;
  int width_ = 1, height_ = 1;
  bool shadowsOn_ = false;
  FrameStats stats_;
};

}  // namespace render
