/*
 * Builds a sphere's Bullet shape and its volume from one shared scaled radius, so the two agree.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsBindings.h"

namespace engine {

namespace {
float ScaledRadius(float radius, const Vector3& scale) {
  // Absolute values let mirrored scales work: radius 0.5 with scale (1, -3, 2) gives 1.5. The
  // lower bound keeps a zero scale from producing an empty sphere.
  const Vector3 s = glm::abs(scale);
  return std::max(std::abs(radius) * std::max({s.x, s.y, s.z}), 1e-4f);
}
}  // namespace

void SphereCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale) const {
  return std::make_unique<btSphereShape>(ScaledRadius(radius_, scale));
}

float SphereCollider::Volume(const Vector3& scale) const {
  const float r = ScaledRadius(radius_, scale);
  return 4.0f / 3.0f * static_cast<float>(M_PI) * r * r * r;
}

}  // namespace engine
