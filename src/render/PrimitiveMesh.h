#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Primitive.h"

namespace render {

struct MeshVertex {
  engine::Vector3 position;
  engine::Vector3 normal;
  engine::Vector2 uv;
};

// Triangles of one shape. Every triangle is wound so that (b - a) x (c - a) points out
// of the shape, along its vertices' normals.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

// The shapes of the renderer, in the unit cube around the origin. Rounded boxes and
// capsules depend on the size they are drawn at (their round parts stay round), so they
// are built for a size in scene units and then scaled back into the unit cube.
class PrimitiveMesh {
 public:
  static MeshData Build(engine::PrimitiveKind kind, const engine::Vector3& size = {1, 1, 1}, float roundness = 0.04f);
  static MeshData Box();
  static MeshData RoundedBox(const engine::Vector3& size, float radius);
  static MeshData Cylinder(int segments = 24);
  static MeshData Cone(int segments = 24);
  static MeshData Sphere(int segments = 24, int rings = 14);
  static MeshData Capsule(const engine::Vector3& size, int segments = 20, int ringsPerCap = 6);
  static MeshData Plane();
  // Whether a shape's look depends on the size it is drawn at.
  static bool DependsOnSize(engine::PrimitiveKind kind) {
    return kind == engine::PrimitiveKind::RoundedBox || kind == engine::PrimitiveKind::Capsule;
  }
};

}  // namespace render
