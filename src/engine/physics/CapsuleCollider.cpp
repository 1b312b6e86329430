/*
 * Builds a capsule's Bullet shape and its volume from radius, height and axis. Both go through the
 * same scaling step, so they describe the same capsule, and a setter asks for a new shape only
 * when its value really changes.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsBindings.h"

namespace engine {

namespace {

// Radius and total height after scaling: the radius by the larger of the two cross axes.
void Scaled(float radius, float height, int axis, const Vector3& scale, float& r, float& h) {
  const Vector3 s = glm::abs(scale);
  const float cross = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
  r = std::max(std::abs(radius) * cross, 1e-4f);
  // Never shorter than the two caps, so h - 2 * r can't go negative: radius 0.5 and height 0.6 at
  // scale 1 give h = 1, a sphere.
  h = std::max(std::abs(height) * s[axis], 2 * r);
}

}  // namespace

void CapsuleCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  if (height == height_) return;
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // Clamped before the comparison, and kept in 0..2 because it indexes the scale vector.
  axis = std::clamp(axis, 0, 2);
  if (axis == direction_) return;
  direction_ = axis;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale) const {
  float r, h;
  Scaled(radius_, height_, direction_, scale, r, h);
  // Bullet's capsule height runs between the cap centres: r = 0.5 and h = 2 pass 1.
  if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(r, h - 2 * r);
  if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(r, h - 2 * r);
  return std::make_unique<btCapsuleShape>(r, h - 2 * r);
}

float CapsuleCollider::Volume(const Vector3& scale) const {
  float r, h;
  Scaled(radius_, height_, direction_, scale, r, h);
  const float pi = static_cast<float>(M_PI);
  return pi * r * r * (h - 2 * r) + 4.0f / 3.0f * pi * r * r * r;
}

}  // namespace engine
