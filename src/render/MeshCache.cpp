/*
 * Builds primitive meshes on demand and keeps their GPU buffers until the cache is destroyed. A
 * caller gets a key from KeyFor, the mesh from Get, and calls BindInstances before drawing, since
 * Get leaves the per-instance attributes without a source. A current GL context is needed
 * throughout, the destructor included.
 */
#include "render/MeshCache.h"

#include <cmath>
#include <cstddef>

#include "render/PrimitiveMesh.h"

namespace render {

namespace {
constexpr float kSizeStep = 0.005f;
int Quantise(float v, float step) { return static_cast<int>(std::lround(std::abs(v) / step)); }
}  // namespace

MeshCache::MeshCache() = default;

MeshCache::~MeshCache() {
  for (auto& [key, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
}

MeshCache::Key MeshCache::KeyFor(engine::PrimitiveKind kind, const engine::Vector3& s, float roundness) {
  Key k{kind};
  // Other kinds leave the sizes at 0, so one mesh serves them all. Here 1.0 becomes 200 steps; the
  // minimum of 1 keeps a flat axis from having no size, and Quantise drops the sign of a mirrored
  // scale.
  if (PrimitiveMesh::DependsOnSize(kind)) {
    k.sx = std::max(1, Quantise(s.x, kSizeStep));
    k.sy = std::max(1, Quantise(s.y, kSizeStep));
    k.sz = std::max(1, Quantise(s.z, kSizeStep));
    if (kind == engine::PrimitiveKind::RoundedBox) k.round = Quantise(roundness, 0.001f);
  }
  return k;
}

const GpuMesh& MeshCache::Get(const Key& key) {
  auto it = meshes_.find(key);
  if (it != meshes_.end()) return it->second;
  // Built from the rounded size in the key, not the caller's own, so the mesh does not depend on
  // who asks first: 0.502 and 0.5 both give 100 steps and 0.5.
  const engine::Vector3 size{key.sx * kSizeStep, key.sy * kSizeStep, key.sz * kSizeStep};
  const MeshData data = PrimitiveMesh::Build(key.kind, size, key.round * 0.001f);
  GpuMesh m;
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glGenBuffers(1, &m.ibo);
  // The vertex array records this binding, so it has to be made while m.vao is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  // A divisor of 1 moves these attributes on once per instance instead of once per vertex.
  for (GLuint a = 3; a <= 9; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
  m.indexCount = static_cast<GLsizei>(data.indices.size());
  // Map elements stay put when others are added, so the returned reference holds as long as the
  // cache.
  return meshes_.emplace(key, m).first->second;
}

void MeshCache::BindInstances(const GpuMesh& mesh, GLuint instanceBuffer, size_t offset) {
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const GLsizei stride = sizeof(InstanceData);
  // A matrix takes four attributes, one per column of 16 bytes. InstanceData is 112 bytes, so with
  // `offset` 1120 (the eleventh instance) column 2 starts at 1152.
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + offsetof(InstanceData, model) + c * 4 * sizeof(float)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset + offsetof(InstanceData, color)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset + offsetof(InstanceData, emission)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset + offsetof(InstanceData, uv)));
}

}  // namespace render
