#pragma once
#include <epoxy/gl.h>

#include "engine/core/Math.h"
#include "render/QuadBatch.h"

namespace engine {
class Camera;
class World;
class WorldText;
}  // namespace engine

namespace render {

class FontSet;

// Draws the world texts a camera sees as glyph quads in the scene, hidden by what stands
// in front of them.
class WorldTextPass {
 public:
  bool Init(const FontSet& fonts, GLuint fontTexture);
  void Draw(engine::World& world, const engine::Camera& camera, const engine::Matrix4& viewProj);

 private:
  void AddText(const engine::WorldText& text, const engine::Camera& camera);

  QuadBatch batch_;
  const FontSet* fonts_ = nullptr;
  GLuint texture_ = 0;
};

}  // namespace render
