#pragma once
#include <array>

#include "engine/core/Math.h"

namespace render {

// The six planes of a view-projection matrix, for throwing away what a camera cannot see.
class Frustum {
 public:
  explicit Frustum(const engine::Matrix4& viewProj) {
    const glm::mat4 m = glm::transpose(viewProj);
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (auto& p : planes_) p /= glm::length(glm::vec3(p));
  }
  bool SphereVisible(const engine::Vector3& centre, float radius) const {
    for (const auto& p : planes_)
      if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
  }

 private:
  std::array<glm::vec4, 6> planes_;
};

}  // namespace render
