/*
 * Scales a box's edge lengths, made positive so that mirrored scales work, into a Bullet shape and
 * a volume.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsBindings.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) const {
  // Bullet takes half extents: edges (2, 1, 4) at scale 1 pass (1, 0.5, 2).
  return MakeBoxShape(ToBt(glm::abs(size_ * scale) * 0.5f));
}

float BoxCollider::Volume(const Vector3& scale) const {
  const Vector3 s = glm::abs(size_ * scale);
  return s.x * s.y * s.z;
}

}  // namespace engine
