/*
 * Collects quads on the CPU, four vertices each, and sends them to the GPU as one indexed draw.
 * Init needs a current OpenGL context and comes before Draw. Draw uploads the whole list but
 * leaves it in place; Clear empties it for the next lot. The indices follow one fixed pattern, so
 * they are rebuilt only when a draw has more quads than they cover.
 */
#include "render/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "render/ShaderSources.h"

namespace render {

QuadBatch::~QuadBatch() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool QuadBatch::Init() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  glBindVertexArray(0);
  return program_.Build("quads", shaders::kBillboardVertex, shaders::kBillboardFragment);
}

uint32_t QuadBatch::Pack(const engine::Color& c) {
  // Clamping first keeps a channel from spilling into its neighbour's byte. 0.5 gives 127.5,
  // rounded to 128.
  auto b = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

void QuadBatch::Add(const engine::Vector3 c[4], const engine::Vector2& uv0, const engine::Vector2& uv1,
                    const engine::Color& color) {
  const uint32_t col = Pack(color);
  vertices_.push_back({c[0].x, c[0].y, c[0].z, uv0.x, uv1.y, col});
  vertices_.push_back({c[1].x, c[1].y, c[1].z, uv1.x, uv1.y, col});
  vertices_.push_back({c[2].x, c[2].y, c[2].z, uv1.x, uv0.y, col});
  vertices_.push_back({c[3].x, c[3].y, c[3].z, uv0.x, uv0.y, col});
}

void QuadBatch::Draw(const engine::Matrix4& viewProj, GLuint texture, bool alphaOnly) {
  if (vertices_.empty()) return;
  const size_t quads = vertices_.size() / 4;
  glBindVertexArray(vao_);
  if (quads > indexQuads_) {
    std::vector<uint32_t> idx;
    // Doubling spares a rebuild at each small rise: with 100 quads covered, a need for 101 makes
    // room for 200.
    indexQuads_ = std::max(quads, indexQuads_ * 2);
    idx.reserve(indexQuads_ * 6);
    // Both triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6 and 4, 6,
    // 7.
    for (uint32_t q = 0; q < indexQuads_; ++q)
      idx.insert(idx.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
    // The bound vertex array records this binding, so later draws get the indices by binding vao_
    // alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
  glUniform1i(program_.Uniform("uTex"), 0);
  glUniform1i(program_.Uniform("uAlphaOnly"), alphaOnly ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glEnable(GL_BLEND);
  // Alpha adds up with GL_ONE: 0.5 drawn over an opaque 1 stays 1 instead of falling to 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace render
