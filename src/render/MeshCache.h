#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/scene/Primitive.h"

namespace render {

// One mesh on the GPU: a vertex array whose attributes 0-2 are position, normal and
// texture coordinate, and 3-9 the per-instance data read from the instance buffer.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  engine::Vector3 boundsHalf{0.5f, 0.5f, 0.5f};
};

// Per-instance data of the lit shader (attributes 3-9).
struct InstanceData {
  float model[16];
  float color[4];
  float emission[4];  // rgb, smoothness in w
  float uv[4];        // scale xy, offset zw
};

// The primitive meshes, made on first use. Rounded boxes and capsules are kept per size
// (to the nearest 5 millimetres), since their round parts keep their size in scene units.
class MeshCache {
 public:
  MeshCache();
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  // The key of a shape drawn at `worldSize`.
  struct Key {
    engine::PrimitiveKind kind;
    int sx = 0, sy = 0, sz = 0, round = 0;
    auto tie() const { return std::tie(kind, sx, sy, sz, round); }
    bool operator<(const Key& o) const { return tie() < o.tie(); }
    bool operator==(const Key& o) const { return tie() == o.tie(); }
  };
  static Key KeyFor(engine::PrimitiveKind kind, const engine::Vector3& worldSize, float roundness);
  const GpuMesh& Get(const Key& key);
  // Points the instance attributes of `mesh` at `offset` bytes into the bound instance buffer.
  static void BindInstances(const GpuMesh& mesh, GLuint instanceBuffer, size_t offset);
  size_t size() const { return meshes_.size(); }

 private:
  std::map<Key, GpuMesh> meshes_;
};

}  // namespace render
