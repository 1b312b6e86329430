#pragma once
#include "engine/core/Math.h"
#include "render/QuadBatch.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace render {

class TextureCache;

// Draws the live particles of every particle effect a camera sees, as round soft quads
// facing the camera.
class ParticlePass {
 public:
  bool Init(TextureCache& textures);
  void Draw(engine::World& world, const engine::Camera& camera, const engine::Matrix4& viewProj);

 private:
  QuadBatch batch_;
  TextureCache* textures_ = nullptr;
};

}  // namespace render
