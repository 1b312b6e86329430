#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "render/GlProgram.h"

namespace render {

// Textured, coloured quads in scene space, streamed and drawn in one call: particles and
// the glyphs of world texts.
class QuadBatch {
 public:
  struct Vertex {
    float x, y, z, u, v;
    uint32_t rgba;
  };
  QuadBatch() = default;
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;
  ~QuadBatch();

  bool Init();
  void Clear() { vertices_.clear(); }
  // Corners in order bottom-left, bottom-right, top-right, top-left; uv0 is the top-left
  // texture corner and uv1 the bottom-right.
  void Add(const engine::Vector3 corners[4], const engine::Vector2& uv0, const engine::Vector2& uv1,
           const engine::Color& color);
  bool empty() const { return vertices_.empty(); }
  // Draws what was added (alpha-blended, depth-tested, not written).
  void Draw(const engine::Matrix4& viewProj, GLuint texture, bool alphaOnly);

  static uint32_t Pack(const engine::Color& c);

 private:
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  size_t indexQuads_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace render
