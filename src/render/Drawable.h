#pragma once
#include <string>

#include "engine/core/Math.h"
#include "render/MeshCache.h"

namespace engine {
class MeshRenderer;
}

namespace render {

// One shape as the renderer draws it, made from its MeshRenderer and kept until that changes.
struct Drawable {
  const engine::MeshRenderer* renderer = nullptr;
  MeshCache::Key key{engine::PrimitiveKind::Box};
  std::string texture;  // a picture of the sprite registry; empty for none
  int layer = 0;
  engine::Vector3 centre{0, 0, 0};
  float radius = 0;
  bool transparent = false;
  // Casts a shadow: asked to, opaque, and not too small to be worth its place in the map.
  bool castsShadow = false;
  InstanceData instance{};
};

}  // namespace render
